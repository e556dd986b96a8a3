#pragma once
// The kinds the analytics service distinguishes in progression, resource and ad events, with
// the names its records use.
#include <string_view>

namespace lh {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlowType { Source, Sink };
enum class AdAction { Show, RewardReceived, Clicked, FailedShow };
enum class AdType { RewardedVideo, Interstitial };
// Why an ad could not be shown: no ad was available, or anything else.
enum class AdError { Undefined, NoFill };

constexpr std::string_view NameOf(ProgressionStatus status) {
    return status == ProgressionStatus::Start      ? "Start"
           : status == ProgressionStatus::Complete ? "Complete"
                                                   : "Fail";
}
constexpr std::string_view NameOf(ResourceFlowType flow) {
    return flow == ResourceFlowType::Source ? "Source" : "Sink";
}
constexpr std::string_view NameOf(AdAction action) {
    switch (action) {
        case AdAction::Show:
            return "Show";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::FailedShow:
            return "FailedShow";
    }
    return "";
}
constexpr std::string_view NameOf(AdType type) {
    return type == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}
constexpr std::string_view NameOf(AdError error) {
    return error == AdError::NoFill ? "NoFill" : "Undefined";
}

}  // namespace lh
