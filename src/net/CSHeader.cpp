/*
 * Turns the caller's keys and the device's state into the text and address of a request. The text
 * is fixed once in Create(), while the address and the time-out are worked out at each call. A
 * change of retryCount therefore alters the wait but not what is sent.
 */
#include "net/CSHeader.h"

#include "foundation/GameInfo.h"
#include "foundation/MUtil.h"
#include "foundation/UtcTime.h"

#include <fmt/format.h>

namespace tw {

namespace {
constexpr std::string_view platformCode = "AOS";
constexpr int firstTimeoutSeconds = 10;
constexpr int timeoutStepSeconds = 5;
} // namespace

CSHeader CSHeader::Create(std::string ip, Endpoint endpoint, Json dic, const std::string& userID,
                          const std::string& deviceKey)
{
    dic.Merge({{"comm", platformCode},
               {"userID", userID},
               {"gameVer", GameInfo::Current().live_gameVersion},
               {"gameID", GameInfo::Current().live_gameID},
               {"time", UtcTime::NowMillis()},
               {"idfa", MUtil::GetDeviceID()},
               {"deviceID", MUtil::GetDeviceModel()},
               {"countryCode", MUtil::GetCountryCode()},
               {"langCode", MUtil::GetLanguageCode()}});
    // Without a key no entry is added, rather than an empty one.
    if (!deviceKey.empty() && endpoint.port != Port::STATUS) dic["deviceKey"] = deviceKey;
    return {.ip = std::move(ip), .endpoint = endpoint, .content = dic.Dump()};
}

std::string CSHeader::URL() const
{
    return fmt::format("http://{}:{}/{}", ip, endpoint.port, endpoint.packet);
}

float CSHeader::TimeoutSeconds() const
{
    // The first attempt, with retryCount 0, gets 10 seconds; the third resend gets 10 + 5 * 3 =
    // 25.
    return static_cast<float>(firstTimeoutSeconds + timeoutStepSeconds * retryCount);
}

} // namespace tw
