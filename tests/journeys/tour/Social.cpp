#include "Tour.h"

void tourSocial(Tour& tour) {
    constexpr std::pair<const char*, const char*> kScreens[] = {
        {"profile", "Button_HeadBtn"}, {"settings", "Button_setting"},  {"friends", "Button_friend"},
        {"mail", "Button_email"},      {"feedback", "Button_feedback"}, {"share", "Button_share"},
    };
    for (const auto& [name, button] : kScreens) {
        tour.tap(button);
        tour.look(name, button);
        tour.pressBack();
        tour.wait(1);
    }
}
