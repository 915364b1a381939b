/*
 * Each late frame runs in a fixed order: follow a due transition, move the time on and publish the
 * markers it passed, then write every curve's value to its bound object. Targets are looked up and
 * their rest pose is recorded on the first late frame after a state is entered. Each change of
 * state goes through `Enter`, which first puts the old rest pose back. Event handlers can call
 * back into this code, so a state may end in the middle of a step.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Box.h"

namespace {

// The first of box, sorting group and renderer that exists supplies the alpha; null when the
// object has none.
float* AlphaOf(const GameObject& object) {
    if (Box* box = object.GetBox()) return &box->tint.a;
    if (SortingGroup* group = object.GetSortingGroup()) return &group->color.a;
    return object.GetRenderer() ? &object.GetRenderer()->color.a : nullptr;
}

// The value at which `Apply` gives the rest pose again: 0 for what is added, and 1 for what
// multiplies.
float NeutralValue(Property property) {
    return property == Property::X || property == Property::Y || property == Property::Rotation ||
                   property == Property::Flash
               ? 0
               : 1;
}

}  // namespace

Animator::Animator(AnimatorGraph graph) : graph_(std::move(graph)), clip_(&graph_.Clips().at(0)) {}

void Animator::Play(std::string_view state, float startTime) {
    const Clip* clip = FindBy(graph_.Clips(), &Clip::name, state);
    if (!clip) return Log::Fault("The animator of {0} has no state {1}", Host().Path(), state);
    Enter(*clip);
    // Moving `firedUntil_` along as well skips the markers up to the start: a start at 0.5 never
    // fires one at 0.3 in that pass.
    if (startTime > 0) time_ = firedUntil_ = startTime;
}

bool Animator::HasState(std::string_view state) const {
    return FindBy(graph_.Clips(), &Clip::name, state) != nullptr;
}

void Animator::SetInt(std::string_view parameter, int value) {
    // An unset parameter reads as 0, so setting it to 0 stores nothing and wakes no transition.
    if (GetInt(parameter) == value) return;
    parameters_[std::string(parameter)] = value;
    mayTransit_ = true;
}

int Animator::GetInt(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnDisable() {
    parameters_.clear();
    Enter(graph_.Clips().front());
}

void Animator::OnLateFrame() {
    // Cleared before the check, because a transition that is followed sets it again through
    // `Enter`. So one transition at most is taken here per frame, and the new state is checked in
    // the next.
    if (std::exchange(mayTransit_, false)) FollowTransitions();
    // A clip that has ended stays idle once its last pose is written; `bound_` makes sure that
    // this has happened.
    if (bound_ && time_ >= 1 && firedUntil_ >= 1) return;
    Advance(speed * (realTime ? Time::RealDelta() : Time::Delta()));
    if (!IsLive()) return;
    if (!std::exchange(bound_, true)) {
        // Every rest pose is taken before any curve is applied, so two tracks on one object both
        // start from the unanimated pose. A track whose child is not found is skipped.
        for (const Clip::Curve& curve : clip_->curves) {
            GameObject* target = curve.target.empty() ? &Host() : Host().FindChild(curve.target);
            if (!target) continue;
            const bool moves = curve.property == Property::X || curve.property == Property::Y;
            const float* alpha = AlphaOf(*target);
            const float rest = curve.property == Property::Active ? float(target->IsActive()) : (alpha ? *alpha : 1);
            bindings_.push_back(
                {&curve, target, moves ? target->localPosition : target->localScale, target->localRotation, rest});
        }
    }
    // Switching an object off can end this state, hence the index.
    for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Apply(bindings_[i].curve->At(time_));
}

void Animator::Enter(const Clip& clip) {
    Release();
    clip_ = &clip;
    time_ = 0;
    // Below 0, so that a marker at time 0 still counts as passed.
    firedUntil_ = -1;
    mayTransit_ = true;
    // Counts even when the same clip starts again, which a comparison of `clip_` would miss.
    ++entries_;
}

void Animator::Release() {
    bound_ = false;
    // The list is emptied before anything is applied, since switching an object off can lead back
    // here.
    for (const Binding& binding : std::exchange(bindings_, {})) {
        const Property property = binding.curve->property;
        binding.Apply(property == Property::Active ? binding.restValue : NeutralValue(property));
    }
}

void Animator::FollowTransitions() {
    for (const Transition& transition : graph_.Transitions()) {
        // The first match in list order wins. A trigger that `from` holds back stays set and is
        // taken once an allowed state is entered.
        if (GetInt(transition.parameter) != transition.value) continue;
        if (!transition.from.empty() && !Has(transition.from, clip_->name)) continue;
        if (transition.isTrigger) {
            SetInt(transition.parameter, 0);
        } else if (transition.to == clip_->name) {
            // A condition that still holds keeps later transitions from leading away.
            return;
        }
        return Play(transition.to);
    }
}

void Animator::Advance(float seconds) {
    // The lower limit keeps a clip of zero length from dividing by zero.
    time_ += seconds / std::max(clip_->seconds, 1e-3f);
    for (const int entry = entries_;;) {
        // Each pass fires the markers in a half-open range, so none fires twice. A loop at 0.9
        // that moves on by 0.3 fires those after 0.9 up to 1, wraps to 0.2, and then fires those
        // up to 0.2.
        const float from = std::exchange(firedUntil_, std::min(time_, 1.f));
        for (const Clip::Marker& marker : clip_->markers) {
            if (marker.time > from && marker.time <= firedUntil_) events.Publish(marker.name);
            // The handler has entered a state, perhaps this one again, and the time now belongs to
            // that entry.
            if (entry != entries_) return;
        }
        if (time_ < 1) return;
        if (!clip_->loops) break;
        // Drops all whole turns at once, so a frame longer than several loops does not repeat the
        // markers for each.
        time_ -= std::floor(time_);
        firedUntil_ = -1;
    }
    time_ = 1;
    if (!clip_->next.empty()) Play(clip_->next);
}

// Values are worked out from the rest pose and not from the current one, so nothing adds up over
// frames: rest 10 and value 3 give 13 each time.
void Animator::Binding::Apply(float value) const {
    GameObject* object = target.Get();
    if (!object) return;
    switch (curve->property) {
        case Property::X: object->localPosition.x = restVector.x + value; break;
        case Property::Y: object->localPosition.y = restVector.y + value; break;
        case Property::Scale: object->localScale = restVector * value; break;
        case Property::ScaleX: object->localScale.x = restVector.x * value; break;
        case Property::ScaleY: object->localScale.y = restVector.y * value; break;
        case Property::Rotation: object->localRotation = restRotation * Quat::Roll(value); break;
        case Property::Active: object->SetActive(value >= 0.5f); break;
        case Property::Alpha:
            if (float* alpha = AlphaOf(*object)) *alpha = restValue * value;
            break;
        case Property::Flash:
            for (SpriteRenderer* sprite : object->GetAllInChildren<SpriteRenderer>()) sprite->flash = value;
            break;
    }
}
