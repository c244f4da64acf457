#include "ui/stack/StackManager.h"

#include "core/Faults.h"
#include "engine/gfx/Shader.h"
#include "foundation/UITools.h"
#include "platform/CrashReporter.h"
#include "platform/Heap.h"
#include "platform/Platform.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace tw::StackManager {

namespace {

std::vector<Ref<IStacked>> stacks;
bool bringingToTop = false;
const ResetOnShutdown reset{stacks, bringingToTop};

/// A software renderer keeps about half a megabyte for each program, and compiles one again from its cache in a
/// millisecond or a few, so the programs of screens closed a while ago go too.
constexpr auto PROGRAMS_KEPT_IDLE = std::chrono::seconds(3);

/// What a closed screen or popup held is freed at the end of its frame. The heap keeps the pages that it leaves, which
/// the next one may not want, so they are given back two frames later, once all of it has gone and what shows beneath
/// has drawn again.
void GiveBackFreedMemory()
{
    UIManager* const ui = UIManager::Instance();
    if (!ui) return;
    ui->StartRoutine([]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        if (Gpu::IsSoftware()) Shader::ForgetIdle(PROGRAMS_KEPT_IDLE);
        Heap::Trim();
    });
}

/// The top first. Whatever a closing entry opens is not among them, so an unwinding always ends.
std::vector<IStacked*> EntriesAbove(const IStacked& target)
{
    std::vector<IStacked*> entries = Stacks();
    std::ranges::reverse(entries);
    entries.erase(std::ranges::find(entries, &target), entries.end());
    return entries;
}

void Unwind(const IStacked& target)
{
    if (!Contains(target)) return;
    for (IStacked* entry : EntriesAbove(target)) {
        if (entry->StackKind() == IStacked::Kind::POPUP && Contains(*entry)) entry->Back();
        if (Contains(*entry)) entry->CloseAtOnce();
    }
}

} // namespace

std::vector<IStacked*> Stacks()
{
    std::erase(stacks, nullptr);
    std::vector<IStacked*> entries;
    for (const Ref<IStacked>& entry : stacks) entries.push_back(entry.Get());
    return entries;
}

IStacked* Peek()
{
    return StackCount() == 0 ? nullptr : stacks.back().Get();
}

int StackCount()
{
    std::erase(stacks, nullptr);
    return int(stacks.size());
}

bool Contains(const IStacked& entry)
{
    return std::ranges::count(stacks, &entry, &Ref<IStacked>::Get) > 0;
}

void Push(IStacked& entry, bool fullscreen)
{
    std::erase(stacks, &entry);
    if (IStacked* top = Peek()) top->OnBottom(fullscreen);
    stacks.emplace_back(&entry);
    entry.OnTop();
}

void Pop(IStacked& entry)
{
    if (StackCount() == 0) return Platform::CrashLog().Log("StackManager::Pop() - stacks is empty!");

    const bool wasTop = Peek() == &entry;
    if (std::erase(stacks, &entry) == 0) return;
    if (wasTop && entry.UncoversEntryBelow() && Peek()) Guarded([] { Uncover(*Peek()); });

    const std::string name = entry.StackKind() == IStacked::Kind::MESSAGE_BOX ? "" : entry.GetNode().Name();
    Platform::CrashLog().Log(fmt::format("StackManager::Pop({}), RemainingCount = {}", name, StackCount()));
    if (entry.StackKind() != IStacked::Kind::MESSAGE_BOX) GiveBackFreedMemory();
}

void PopTo(Ref<IStacked> target, bool showTransEffect, Action onTransEnd)
{
    const auto unwind = [target] {
        if (target) Unwind(*target);
    };
    if (!showTransEffect) return UIManager::Instance()->SetFade(unwind);
    UIManager::Instance()->SetFadeWithTransEffect([unwind, onTransEnd = std::move(onTransEnd)] {
        unwind();
        if (onTransEnd) onTransEnd();
    });
}

void BringToTop(IStacked& entry)
{
    const bool nested = std::exchange(bringingToTop, true);
    for (IStacked* above : EntriesAbove(entry))
        if (above->StackKind() != IStacked::Kind::MESSAGE_BOX) Guarded([above] { above->CloseAtOnce(); });
    bringingToTop = nested;
    entry.OnTop();
}

void Uncover(IStacked& entry)
{
    if (!bringingToTop) entry.OnTop();
}

void ClearForSceneChange()
{
    const std::vector<IStacked*> entries = Stacks();
    stacks.clear();
    for (IStacked* entry : entries) {
        if (entry->StackKind() == IStacked::Kind::MESSAGE_BOX)
            stacks.emplace_back(entry);
        else
            UITools::Destroy(&entry->GetNode());
    }
}

} // namespace tw::StackManager
