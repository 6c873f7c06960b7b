#pragma once

#include "app/ChatRecord.h"

namespace engine {
class ListView;
}

// How the chats differ in their rows. The defaults are those of a table's chat.
struct ChatRowStyle {
    // A line with a face id above 0 shows that face in place of its text.
    bool showsFaces = true;
    // The name is followed by "@" and the time of day.
    bool showsTime = false;
    // From the top of the row to the head and the name.
    float topMargin = 30;
};

// Appends the line as a speech bubble, the player's own on the right, and scrolls to it. The list
// keeps its last 50 rows; it takes a width of 1200 to hold the widest bubble.
void appendChatRow(engine::ListView* list, const T_ChatRecord& line, const ChatRowStyle& style = {});
