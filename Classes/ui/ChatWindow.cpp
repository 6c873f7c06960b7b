/*
 * Runs a chat pop-up whose subject lies in updateMsg and send, while this code handles the list,
 * the input and the keys.
 */
#include "ui/ChatWindow.h"

#include "app/Events.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "broadcast/LabaModel.h"
#include "platform/PlatformHelper.h"

ChatWindow::ChatWindow(std::string_view titleKey, float rowTopMargin)
    : Popup("Chat/ChatLayer.csb", {.closesOnBackKey = false}),
      rowStyle_{.showsFaces = false, .showsTime = true, .topMargin = rowTopMargin},
      list_(widget<engine::ListView>("ListView_1")),
      input_(widget<engine::EditBox>("EditBox_message")) {
    label("Text_1")->setString(tr(titleKey));
    input_->setPlaceholderSize(35);
    button("Button_close")->onClick([this] { close(); });
    button("Button_send")->onClick([this] { btnCallback(); });
    // Back is handled by this listener, which is why the base class is told not to close on it.
    setKeyListener([this](engine::KeyEvent& event) { onKeyReleased(event); });
}

void ChatWindow::init() {
    // Fills the list once at the start; later messages arrive through the event.
    updateMsg();
    observe(events::kRefreshMessage, [this] { updateMsg(); });
}

void ChatWindow::refreshChatView(const T_ChatRecord& line) {
    appendChatRow(list_, line, rowStyle_);
}

void ChatWindow::btnCallback() {
    if (input_->text().empty()) {
        PlatformHelper::showToast("can not send null");
        return;
    }
    LabaModel* channel = LabaModel::getInstance();
    if (!channel->isTcpConnect()) {
        // The typed text stays in the box, so the player can send it once the channel is back.
        channel->reConnect();
        return;
    }
    // Only an accepted message clears the box; the sound plays either way.
    if (send(input_->text())) input_->setText("");
    Sound::playEffect("Sound/sousou.mp3");
}

void ChatWindow::onKeyReleased(engine::KeyEvent& event) {
    // Stops every key here, so that listeners further on do not react to it as well.
    event.stopPropagation();
    if (event.key == engine::Key::Back) close();
}
