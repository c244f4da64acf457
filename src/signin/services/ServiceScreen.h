#pragma once

#include "engine/markup/Template.h"
#include "foundation/Singleton.h"

namespace tw {

/// A window of a stand-in service. Like a system's own, it lies over the whole game and outside the screen stack, and
/// takes the Back key for itself.
class ServiceScreen : public CachedBehaviour {
public:
    static void Declare(Binder<ServiceScreen>& bind);

    static bool AnyIsShowing();

protected:
    template <class T>
    static T& Build(std::string_view templateName)
    {
        return Instantiate<T>(templateName, Root());
    }

    virtual void Close() { DestroyNode(); }

private:
    static Node& Root();

    void LateUpdate() override;
};

} // namespace tw
