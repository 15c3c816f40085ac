// The table of ad networks against what reads it: each network's setting starts an adapter, which reaches the SDK
// that the table names, which the simulation plays under the network's name.
#include <gtest/gtest.h>

#include "platform/native/Extension.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/SimulatedSdk.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using shell::adservices::AdNetworkRow;
using shell::adservices::kAdNetworks;
using shell::adservices::SimulatedSdk;

TEST(AdNetworks, EachSettingStartsAnAdapterOnTheSdkTheSimulationPlaysForIt) {
  for (const AdNetworkRow& network : kAdNetworks) {
    if (network.sdk.empty()) continue;
    SCOPED_TRACE(std::string(network.key));
    const std::string sdk(network.sdk);
    const shell::adservices::SdkTable* table = shell::adservices::sdkTable(sdk);
    ASSERT_NE(table, nullptr) << "the simulation has no SDK " << sdk;
    EXPECT_EQ(table->network, network.network);

    support::ShellOptions options;
    options.settings = {{"ctx", "googleplay"}, {std::string(network.key), "on"}};
    options.config = platform::Value::Map{
        {"extensions", platform::Value::Map{{sdk, platform::Value::Map{{"simulation", "advert"}}}}}};
    support::ShellApp app(std::move(options));
    app.startAndLoad();
    auto* simulated = dynamic_cast<SimulatedSdk*>(platform::extensions().context(sdk));
    ASSERT_NE(simulated, nullptr);
    EXPECT_TRUE(simulated->status.hasListeners() || !simulated->calls.empty()) << "the adapter never reached its SDK";
    EXPECT_FALSE(app.logged(std::string(network.failure)));
  }
}

}  // namespace
