/// An analytics service that keeps what it is sent, for tests; its remote configuration is whatever the test sets.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"

namespace Testing {

// Each event is appended in the order of the calls and nothing here empties the lists, so a test
// that reuses one recorder sees the earlier events too. Names that arrive as views are copied into
// strings, because a view need not outlive the call.
class RecordingAnalytics final : public SDK::AnalyticsService {
public:
    // The levels are an owned copy of the caller's span. A missing score stays apart from a score
    // of 0.
    struct Progression {
        ProgressionStatus Status;
        std::vector<std::string> Levels;
        std::optional<int> Score;
    };
    struct Ad {
        AdAction Action;
        AdType Type;
        std::string Network, Placement;
        std::optional<NoAdReason> Reason;
    };

    // Counted and not just flagged, so that a second start shows.
    void Initialize() override { ++Initialized; }
    bool IsRemoteConfigsReady() const override { return IsReady; }
    std::string RemoteConfigsJson() const override { return Configs; }
    void DesignEvent(std::string_view name) override { Designs.emplace_back(name); }
    void ProgressionEvent(ProgressionStatus status, std::span<const std::string> levels,
                          std::optional<int> score) override {
        Progressions.push_back({status, {levels.begin(), levels.end()}, score});
    }
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                 std::optional<NoAdReason> reason) override {
        Ads.push_back({action, type, std::string(network), std::string(placement), reason});
    }

    int Initialized = 0;
    // Ready from the start; a test clears it to play a configuration that has not arrived.
    bool IsReady = true;
    // An empty JSON object: valid to parse, with no value set.
    std::string Configs = "{}";
    std::vector<std::string> Designs;
    std::vector<Progression> Progressions;
    std::vector<Ad> Ads;
};

}  // namespace Testing
