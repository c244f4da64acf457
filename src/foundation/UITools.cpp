/*
 * Finds templates by path, places and removes their copies, and plays short interface sounds
 * through one shared source. The source is made on the first audible request and kept across
 * scenes. The volume and the record of the last clip live in file-level variables that are reset
 * at shutdown.
 */
#include "foundation/UITools.h"

#include "core/Shutdown.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

#include <optional>

namespace tw {

namespace {

constexpr double repeatGuardSeconds = 0.1;
constexpr float inaudibleVolume = 0.01f;

std::optional<float> globalVolume;
Ref<AudioSource> sharedSource;
AudioClip lastClip;
double lastTimestamp = 0;
const ResetOnShutdown reset{globalVolume, sharedSource, lastClip, lastTimestamp};

AudioSource& SharedSource()
{
    if (!sharedSource) {
        Node& node = Scene::Root().Add<Node>();
        node.SetName("InterfaceSounds");
        node.KeepAcrossScenes();
        sharedSource = &node.Add<AudioSource>();
    }
    return *sharedSource;
}

} // namespace

Node* UITools::LoadTemplate(std::string_view path)
{
    // Without a dot, rfind gives npos and the whole path is kept. A dot in first place is not
    // treated as the start of an extension.
    if (const size_t dot = path.rfind('.'); dot != 0) path = path.substr(0, dot);
    // Without a slash, npos + 1 wraps round to 0, so the name is the whole remaining path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return Template::Exists(name) ? &Template::Load(name) : nullptr;
}

Node& UITools::AddObject(Node& parent, const Node& original)
{
    Node& copy = Instantiate(original, parent);
    copy.SetLocalPosition(Vec3(0));
    // A widget keeps the rotation it was copied with; other nodes are turned back to zero.
    if (!copy.IsWidget()) copy.SetLocalEuler(Vec3(0));
    copy.SetLocalScale(Vec3(1));
    copy.SetLayer(parent.Layer());
    return copy;
}

void UITools::Destroy(Node* node)
{
    if (!node) return;

    // Leaving a hidden parent must not bring the node to life for the rest of the frame.
    if (!node->ActiveInHierarchy()) node->SetActive(false);
    node->SetParent(nullptr, true);
    node->DestroyNode();
}

void UITools::DestroyChildren(Node& parent)
{
    for (Node* child : parent.Children()) Destroy(child);
}

void UITools::SetLayer(Node& node, int layer)
{
    for (Node* each : node.GetAllInChildren<Node>()) each->SetLayer(layer);
}

float UITools::SoundVolume()
{
    if (!globalVolume) globalVolume = Platform::Preferences().GetFloat("Sound", 1);
    return *globalVolume;
}

AudioSource* UITools::PlayClip(AudioClip clip, float volume, float pitch)
{
    const double now = Time::UnscaledNow();
    // A refused repeat leaves the timestamp alone, so a steady stream of requests is thinned, not
    // silenced: of requests for one clip at 0, 0.06 and 0.12 seconds, the first and third get past
    // this guard.
    if (clip == lastClip && now < lastTimestamp + repeatGuardSeconds) return nullptr;
    // Recorded before the volume test, so a request too quiet to hear also starts the guard.
    lastClip = clip;
    lastTimestamp = now;

    const float effectiveVolume = SoundVolume() * volume;
    if (!clip || effectiveVolume <= inaudibleVolume) return nullptr;
    AudioSource& source = SharedSource();
    source.SetPitch(pitch);
    source.PlayOneShot(clip, effectiveVolume);
    return &source;
}

} // namespace tw
