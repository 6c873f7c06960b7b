#pragma once

#include <string>

#include "BuildSettings.h"
#include "engine/scene/Application.h"

// Starts the game, and pauses and resumes it with the app.
class AppDelegate : public engine::Application {
public:
    explicit AppDelegate(std::string apiUrl = build::kApiUrl,
                         std::string imageUrl = build::kImageDownloadUrl);
    ~AppDelegate() override;

    engine::ViewSettings viewSettings() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    std::string apiUrl_;
    std::string imageUrl_;
};
