#pragma once

#include <optional>
#include <string>

namespace engine {

// What the game asks of its window and drawing surface.
struct ViewSettings {
    std::string name;
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

// The four moments at which the engine calls the game.
class Application {
public:
    virtual ~Application() = default;

    virtual ViewSettings viewSettings() const = 0;
    // Gives the director its first scene; false ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

// Opens the window, in which the screen is shown whole, and runs the game until the window is closed
// or the director ends. Gives the reason if it could not start.
[[nodiscard]] std::optional<std::string> run(Application& application);

}  // namespace engine
