// How a tween's progress follows its time.
#pragma once

namespace platform {

enum class Ease { Linear, QuadIn, QuadOut, QuintOut, ExpoIn, ExpoOut, ElasticOut, Rough };

/// 0 at a `time` of 0, and 1 at 1.
[[nodiscard]] double eased(Ease ease, double time);

}  // namespace platform
