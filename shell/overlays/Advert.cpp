/*
 * Builds one advert from its XML element, starts loading its picture and makes a tap follow its
 * link. The picture decides whether the advert is live: until a texture is set, follow does
 * nothing, so a refused, failed or undecodable picture leaves an advert that neither logs a tap
 * nor opens anything.
 */
#include "shell/overlays/Advert.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Http.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/overlays/AppFiles.h"
#include "shell/services/QVGameDataAPI.h"

namespace shell::overlays {

Advert::Advert(const platform::Xml& advert, std::shared_ptr<IURLHandler> urlHandler, std::string game,
               std::size_t mostPictureBytes, const std::string& listAddress)
    : id(advert.textAttribute("id")),
      imageUrl(advert.textAttribute("imageUrl")),
      link(advert.textAttribute("link")),
      gameId(std::move(game)),
      urlHandler_(std::move(urlHandler)),
      picture_(add<platform::Image>()) {
  useHandCursor = true;
  // A missing setting, or one that is no number, leaves the picture at its natural scale of 1.
  picture_->setScale(platform::parseNumber(settings().getSetting(keys::kAdvertScale).value_or("")).value_or(1));
  clicked.connect(scope(), [this] { follow(); });
  // Only web addresses are compared with the list's server; other names go on to loadAppFile,
  // which confines them to the app's data.
  if (isWebAddress(imageUrl) && !platform::sameServer(imageUrl, listAddress)) {
    textDebug("The advert's picture is on another server than its list; left out");
    return;
  }
  textDebug("loading ad");
  // The load is tied to this advert's scope, because the callbacks use its members.
  loadAppFile(
      scope(), imageUrl,
      [this](const std::string& bytes) {
        try {
          picture_->texture = platform::Texture(platform::Bitmap::decode(bytes, imageUrl));
        } catch (const platform::Error& error) {
          textDebug("can't smooth ad");
          textDebug(error.what());
        }
      },
      [](const std::string& error) { textDebug("The advert's picture did not load: " + error); }, mostPictureBytes);
}

void Advert::follow() {
  if (!picture_->texture) return;
  if (hooks().logStat) hooks().logStat(services::QVGameDataAPI::STAT_ADVERT_FOLLOW, id);
  urlHandler_->handleURL(SimpleURL::parseString(link));
}

}  // namespace shell::overlays
