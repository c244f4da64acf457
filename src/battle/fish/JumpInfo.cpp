/*
 * Runs one jump from the moment its node is shown: OnEnable picks the heading, the bound handlers
 * set the fish's animation and place splashes at sizemaker, and OnJumpEnd hides the node and
 * reports back to the fish. The splash nodes belong to Battle and are shared.
 */
#include "battle/fish/JumpInfo.h"

#include "battle/Battle.h"
#include "battle/fish/Fish.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"

namespace tw {

namespace {
constexpr int HEADINGS = 12;
}

TW_BEHAVIOUR(JumpInfo, Behaviour)
{
    TW_FIELDS(sizemaker, animator, upScale, dnScale, spScale);
    TW_HANDLERS(SetAnimation, OnJumpEnd, OnNormalUpEffect, OnNormalDnEffect, OnBigUpEffect, OnBigDnEffect, OnSpEffect);
}

void JumpInfo::OnEnable()
{
    // Twelve headings lie 30 degrees apart, so a draw of 5 turns the jump to 150.
    GetNode().SetLocalEuler({0, float(Random::Range(0, HEADINGS)) * (360.0f / HEADINGS), 0});
}

void JumpInfo::PlayFirstJump()
{
    animator->Play("First");
}

void JumpInfo::SetAnimation()
{
    FishLineRenderer::Instance()->fish->SetAnimatorBool("IsJump", true);
}

void JumpInfo::OnJumpEnd()
{
    SetActive(false);
    FishLineRenderer::Instance()->fish->JumpEnd();
}

void JumpInfo::OnNormalUpEffect()
{
    ShowSplash(*Battle::Instance()->jumpSplash.at(0), upScale);
}

void JumpInfo::OnNormalDnEffect()
{
    ShowSplash(*Battle::Instance()->jumpSplash.at(1), dnScale);
}

void JumpInfo::OnBigUpEffect()
{
    ShowSplash(*Battle::Instance()->jumpSplash_Big.at(0), upScale);
}

void JumpInfo::OnBigDnEffect()
{
    ShowSplash(*Battle::Instance()->jumpSplash_Big.at(1), dnScale);
}

// Uses the same node as the normal downward splash, told apart only by its scale.
void JumpInfo::OnSpEffect()
{
    ShowSplash(*Battle::Instance()->jumpSplash.at(1), spScale);
}

// The scale is set on every showing because the shared node still has the one from its last use.
void JumpInfo::ShowSplash(Node& splash, Vec3 scale)
{
    splash.SetLocalScale(scale);
    Battle::ShowSplash(splash, sizemaker->Position());
}

} // namespace tw
