#pragma once

#include "core/Shutdown.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <gmock/gmock.h>

namespace tw {

/// Writes down the calls that a template's events make.
class Diary : public Behaviour {
public:
    static void Declare(Binder<Diary>& bind);

    void Note(const std::string& word) { notes.push_back(word); }

    std::vector<std::string> notes;
    float level = 0;
};

class MotionTest : public testing::Test {
protected:
    MotionTest()
    {
        SetFaultHandler([](std::string_view what) { ADD_FAILURE() << what; });
    }

    ~MotionTest() override
    {
        Scene::Clear();
        RunShutdown();
    }

    static void Frames(int count)
    {
        while (count-- > 0) Scene::Step();
    }

    /// A widget with a diary and that content.
    Widget& Build(const std::string& content = {})
    {
        const Node& original = Template::Parse("<Widget behaviour='Diary'>" + content + "</Widget>");
        diary = Instantiate(original, Scene::Root()).Get<Diary>();
        return *diary->Get<Widget>();
    }

    /// What has been noted since the last call.
    std::vector<std::string> Notes() const { return std::exchange(diary->notes, {}); }

    Ref<Diary> diary;
};

} // namespace tw
