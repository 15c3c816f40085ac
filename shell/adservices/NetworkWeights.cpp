/*
 * Turns the server's JSON reply into draw lists and picks a network name from them. takeIn checks
 * and stores the reply member by member through weightList and buildWeightArray; selectNetwork
 * then reads what was stored, trying the package's list first, the default list second and the
 * network mode last. Until one reply has been taken in whole, it answers with the network mode
 * alone.
 */
#include "shell/adservices/NetworkWeights.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "shell/DebugLog.h"

namespace shell::adservices {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string line;
  for (const std::string& name : names) line += (line.empty() ? "" : ",") + name;
  return line;
}

/// An array of weight entries, or absent. Anything else is malformed.
std::optional<platform::Value> weightList(const platform::Value& reply, std::string_view member) {
  if (!reply.has(member)) return std::nullopt;
  const platform::Value& list = reply[member];
  if (!list.isList()) throw platform::Error("network weights", std::string(member) + " is not a list");
  for (const platform::Value& entry : list.asList()) {
    if (!entry.isMap()) throw platform::Error("network weights", std::string(member) + " holds a non-object");
  }
  return list;
}

}  // namespace

std::vector<std::string> NetworkWeights::buildWeightArray(const platform::Value& entries,
                                                          const std::function<bool(const std::string&)>& active) {
  std::vector<std::string> draws;
  for (const platform::Value& entry : entries.asList()) {
    const std::string name = entry["network"].asText();
    const platform::Value& given = entry["weight"];
    // A weight that is no number, or not a finite one, counts as 0 and gives no copies, as does a
    // negative one.
    double weight = given.isNumber() ? given.asNumber() : 0;
    if (!std::isfinite(weight)) weight = 0;
    weight = std::min<double>(weight, kMostWeight);
    // The name default needs no adapter: it is a marker that sends selectNetwork on to the default
    // list.
    if (name != "default" && !active(name)) continue;
    // Weights of 2 and 1 give three entries, so the first network is drawn two times in three. A
    // fraction rounds up: 2.5 passes for i = 0, 1 and 2 and gives three copies.
    for (int i = 0; i < weight; ++i) draws.push_back(name);
  }
  return draws;
}

bool NetworkWeights::takeIn(const std::string& reply, const std::function<bool(const std::string&)>& active) {
  try {
    const platform::Value json = platform::parseJson(reply, "network weights");
    if (!json.isMap()) throw platform::Error("network weights", "not an object");
    if (json.has("network")) {
      if (!json["network"].isText()) throw platform::Error("network weights", "network is not a text");
      networkMode = json["network"].asText();
    }
    // An absent member leaves the stored list and its flag alone, while an empty list replaces the
    // old one and sets the flag.
    if (const auto list = weightList(json, "packageNetworkWeights")) {
      usePackageWeights = true;
      privateWeights = buildWeightArray(*list, active);
      textDebug("Private Weights Count:" + std::to_string(privateWeights.size()));
      textDebug("Private Network Selection:" + joined(privateWeights));
    }
    if (const auto list = weightList(json, "defaultNetworkWeights")) {
      useDefaultWeights = true;
      defaultWeights = buildWeightArray(*list, active);
      textDebug("Default Weights Count:" + std::to_string(defaultWeights.size()));
      textDebug("Default Network Selection:" + joined(defaultWeights));
    }
  } catch (const platform::Error&) {
    platform::trace("error getting needed information from json data");
    return false;
  }
  textDebug("Network mode is:" + networkMode);
  weightsReady = true;
  return true;
}

std::string NetworkWeights::selectNetwork(platform::Random& random) const {
  if (!weightsReady) {
    textDebug("We haven't gotten our network weights yet. We default to Admob.");
    return networkMode;
  }
  std::optional<std::string> drawn;
  if (usePackageWeights && !privateWeights.empty()) {
    drawn = random.pick(privateWeights);
    if (*drawn != "default") return *drawn;
  }
  if (useDefaultWeights) {
    // An empty default list that is in use yields an empty name, not the network mode.
    if (defaultWeights.empty()) return {};
    return random.pick(defaultWeights);
  }
  return drawn.value_or(networkMode);
}

}  // namespace shell::adservices
