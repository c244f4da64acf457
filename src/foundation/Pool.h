#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace tw {

/// Copies of one template that are hidden and shown again, instead of being built for each short-lived effect.
class Pool {
public:
    /// `poolSize` is how many copies Init makes.
    explicit Pool(int poolSize = 0) : poolSize(poolSize) {}

    /// Forgets the earlier copies, without destroying them, and makes hidden ones under the parent.
    void Init(Node& newParent, const Node& newOriginal);

    /// The first hidden copy, or a new one when all are in use. The caller places and shows it.
    Node& GetObject();

    int Count() const { return static_cast<int>(pool.size()); }
    const std::vector<Ref<Node>>& Objects() const { return pool; }

    /// Hides every copy.
    void AllClear();

    /// Destroys the copies. The pool then needs Init again.
    void Destroy();

private:
    Node& Grow();

    int poolSize;
    std::vector<Ref<Node>> pool;
    Ref<const Node> original;
    Ref<Node> parent;
};

} // namespace tw
