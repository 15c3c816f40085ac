/*
 * Matches the stage-scaling setting against the forced value alone, not plain `noScale`.
 */
#include "shell/SettingKeys.h"

#include "shell/ALSettings.h"

namespace shell {

bool shellScaledToWindow(const ALSettings& settings) { return settings.is(keys::kStageScaling, keys::kNoScaleForced); }

}  // namespace shell
