/*
 * Turns window positions into stage positions, finds the object under them, and sends events along
 * the chain from that object up to the root. A finger stays tied to the object it came down on
 * until it lifts, so its moves go there even when it has slid elsewhere. The touches of one call
 * are gathered first, delivered together, and followed by the clicks. Hovering compares the chain
 * under the mouse with the one before, and the wheel becomes either a scroll or a pair of moving
 * fingers.
 */
#include "platform/display/Pointer.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double kZoomPerNotch = 1.15;
constexpr double kWheelFingerSpread = 40;
constexpr int kFirstWheelFinger = -2;

/// An object and its ancestors, kept alive for as long as an event is on its way.
using Chain = std::vector<std::shared_ptr<DisplayObject>>;

Chain chainOf(DisplayObject* object) {
  Chain chain;
  for (; object; object = object->parent()) chain.push_back(object->shared_from_this());
  return chain;
}

bool holds(const Chain& chain, const std::shared_ptr<DisplayObject>& object) {
  return std::ranges::find(chain, object) != chain.end();
}

/// A touch, with its positions on the stage, and those who are to hear of it.
struct Routed {
  Touch touch;
  Chain chain;
};

void deliver(std::vector<Routed> touches) {
  // Deepest first, so that an ancestor of two touched objects hears of both touches once, after them.
  std::multimap<std::size_t, std::shared_ptr<DisplayObject>, std::greater<>> listeners;
  Chain seen;
  for (const Routed& routed : touches) {
    // Stops at the first ancestor already seen, since those above it were added along with it. The
    // depth counts from the root: in a chain of three the target gets 3 and the root 1.
    for (std::size_t i = 0; i < routed.chain.size() && !holds(seen, routed.chain[i]); ++i) {
      listeners.emplace(routed.chain.size() - i, seen.emplace_back(routed.chain[i]));
    }
  }

  for (const auto& [depth, listener] : listeners) {
    if (!listener->touched.hasListeners()) continue;
    // Touches are kept in stage positions, but a listener's global space may be another one, so
    // they are taken back to its own space and out again.
    const Matrix toGlobal = listener->globalTransform() * listener->stageTransform().inverse().value_or(Matrix{});
    TouchEvent event;
    for (const auto& [touch, chain] : touches) {
      if (!holds(chain, listener)) continue;
      event.touches.push_back(
          {touch.id, touch.phase, toGlobal.apply(touch.position), toGlobal.apply(touch.previous), touch.target});
    }
    if (event.touches.empty()) continue;
    listener->touched.emit(event);
    if (event.stopped) {
      const std::shared_ptr<DisplayObject>& stopper = listener;
      // Drops the touches that passed through the stopper, so its ancestors don't hear of them;
      // touches on other branches go on. A listener left with none is skipped above.
      std::erase_if(touches, [&](const Routed& routed) { return holds(routed.chain, stopper); });
    }
  }
}

}  // namespace

Point Pointer::onStage(Point position) const {
  return stage_.windowTransform().inverse().value_or(Matrix{}).apply(position);
}

void Pointer::touch(std::span<const FingerChange> changes) {
  std::vector<Routed> touches;
  Chain clicked;
  for (const FingerChange& change : changes) {
    const Point position = onStage(change.position);
    // The stage's hit test falls back to the stage itself, so there is an object to take a handle
    // from.
    if (change.phase == TouchPhase::Began) fingers_[change.id] = {stage_.hitTest(position)->handle(), position};
    const auto finger = fingers_.find(change.id);
    // A finger that never began here, or was forgotten by `cancel`, is ignored.
    if (finger == fingers_.end()) continue;

    const auto target = DisplayObject::from(finger->second.target);
    const Point previous = std::exchange(finger->second.position, position);
    // Comes after the target and position are read, since it ends the iterator, and before the
    // next check, so that a finger is forgotten even if its target has left the stage.
    if (change.phase == TouchPhase::Ended) fingers_.erase(finger);
    if (!target || target->stage() != &stage_) continue;
    touches.push_back({{change.id, change.phase, position, previous, target.get()}, chainOf(target.get())});

    if (change.phase != TouchPhase::Ended) continue;
    const Chain under = chainOf(stage_.hitTest(position));
    // A click goes to what lies both under the press and under the release: pressing one child and
    // releasing over its sibling clicks their common parent. Two fingers lifted together click an
    // object once.
    std::ranges::copy_if(touches.back().chain, std::back_inserter(clicked),
                         [&](const auto& object) { return holds(under, object) && !holds(clicked, object); });
  }
  deliver(std::move(touches));
  for (const auto& object : clicked) object->clicked.emit();
}

void Pointer::hover(Point position) {
  const Chain now = chainOf(stage_.hitTest(onStage(position)));
  Chain before;
  for (const Handle& handle : std::exchange(hovered_, {})) {
    if (auto object = DisplayObject::from(handle)) before.push_back(std::move(object));
  }
  // The new list is in place before any signal goes out, so a listener that calls `showsHand` gets
  // the present answer.
  for (const auto& object : now) hovered_.push_back(object->handle());

  for (const auto& object : before) {
    if (!holds(now, object)) object->hovered.emit(false);
  }
  for (const auto& object : now) {
    if (!holds(before, object)) object->hovered.emit(true);
  }
}

void Pointer::wheel(Point position, double notches) {
  const Point center = onStage(position);
  const Chain chain = chainOf(stage_.hitTest(center));
  for (const auto& object : chain) {
    // The nearest object that listens for scrolling takes the wheel, and no touches are made.
    if (object->scrolled.hasListeners()) return object->scrolled.emit(notches);
  }

  const Point before{kWheelFingerSpread, 0};
  // The fingers lie on either side of the centre, 40 points out. One notch moves them to 46, a
  // pinch of 1.15; a negative count draws them together.
  const Point after = before * std::pow(kZoomPerNotch, notches);
  DisplayObject* target = chain.front().get();
  deliver({{{kFirstWheelFinger, TouchPhase::Moved, center - after, center - before, target}, chain},
           {{kFirstWheelFinger + 1, TouchPhase::Moved, center + after, center + before, target}, chain}});
}

bool Pointer::showsHand() const {
  return std::ranges::any_of(hovered_, [](const Handle& handle) {
    const auto object = DisplayObject::from(handle);
    return object && object->useHandCursor;
  });
}

}  // namespace platform
