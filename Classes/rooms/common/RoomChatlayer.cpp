/*
 * Builds and runs the sliding chat panel of a room, with its ready phrases, faces, edit box and
 * history. Typed text and phrases go through sendText, faces through sendFace; both obey the same
 * time limit and meet in deliver, which calls the room's callback. The panel sends nothing to the
 * server itself. Lines reach the history only through refreshChatView, so a line sent here does
 * not appear until the room records it.
 */
#include "rooms/common/RoomChatlayer.h"

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "platform/PlatformHelper.h"
#include "rooms/common/Effects.h"
#include "rooms/common/Seat.h"
#include "ui/ChatRow.h"

using namespace engine;

namespace {

constexpr Size kPhraseRow{500, 110};
constexpr Size kFaceRow{950, 175};
constexpr int kFacesPerRow = 5;

}  // namespace

RoomChatlayer* RoomChatlayer::getInstance(Node* room, const ChatOptions& options) {
    // The constructor names the panel after the options, which is how a later call finds it. The
    // options of that later call are then ignored: the panel keeps those it was made with.
    if (auto* panel = room->findChild<RoomChatlayer>(options.name)) return panel;
    return room->addChild(make<RoomChatlayer>(options));
}

RoomChatlayer::RoomChatlayer(const ChatOptions& options)
    : SlidingPopup("ClassicGame/ChatLayer/ChatLayer.csb", Edge::Bottom),
      options_(options),
      facePanel_(widget("Panel_face")) {
    setName(options.name);
    setVisible(false);
    // The panel is slid out once at the start, with an empty delay where setChatLayerVisible
    // passes the hide, since it is already hidden.
    slideOut(act::delay(0));
    facePanel_->setVisible(false);
    label("Image_bg/Text_1")->setString(tr("fast_message"));
    setLeftNum(CHAT_MAX_LENGTH);

    widget<Widget>("Button_close")->onClick([this] { closeCallBack(); });
    widget<Widget>("Image_to")->onClick([this] { sendText(editBox_->text()); });
    widget<Widget>("Button_face")->onClick([this] {
        if (!facePanel_->isVisible()) Sound::playChickEffect();
        setFaceVisible(!facePanel_->isVisible());
    });
    buildFastChatView();
    buildFaceView();
    buildEditBox();
}

void RoomChatlayer::buildFastChatView() {
    auto* phraseList = widget<ListView>("ListView_right");
    for (int index = 0; index < options_.phraseCount; ++index) {
        auto* row = phraseList->append(make<Panel>(kPhraseRow));
        row->setTag(index);
        auto* picture = row->addChild(make<Sprite>("ClassicGame/ChatLayer/btn_a.png"));
        picture->setName("pic_image");
        picture->setPosition(kPhraseRow.center());
        auto* text = row->addChild(make<Label>(phrase(index), TextStyle{.size = 40, .align = Align::Center}));
        text->setName("icon_name");
        text->setSize({kPhraseRow.width - 50, kPhraseRow.height});
        text->setPosition(kPhraseRow.center());
    }
    phraseList->onSelect([this](int index) { selectedItemEvent(index); });
}

void RoomChatlayer::buildFaceView() {
    auto* faceList = facePanel_->child<ListView>("ListView_face");
    Node* row = nullptr;
    for (int face = 1; face <= kFaceCount; ++face) {
        // Faces count from 1, columns from 0. Face 7 gets column 6 % 5 = 1 and, with a row 950
        // wide, stands at x = 190. Face 1 falls in column 0, so a row exists before the first
        // picture is added.
        const int column = (face - 1) % kFacesPerRow;
        if (column == 0) row = faceList->append(make<Panel>(kFaceRow));
        auto* picture = row->addChild(make<Sprite>(facePicture(face)));
        picture->setTag(face);
        picture->setScale(1.25f);
        picture->setAnchor({0, 0.5f});
        picture->setPosition({kFaceRow.width / kFacesPerRow * column, kFaceRow.height / 2});
        picture->onClick([this, face] { sendFace(face); });
    }
}

void RoomChatlayer::buildEditBox() {
    editBox_ = widget("Image_inputbg")->addChild(make<EditBox>(Size{961, 140}, TextStyle{.size = 45}), 100);
    editBox_->setAnchor({0, 0});
    editBox_->setPosition({25, -25});
    editBox_->setPlaceholder(tr("enter_chat_message"));
    editBox_->setPlaceholderSize(40);
    // This limit counts characters; onTextChanged watches the bytes.
    editBox_->setMaxLength(CHAT_MAX_LENGTH);
    editBox_->onEvent([this](EditEvent event) {
        if (event == EditEvent::Changed) onTextChanged();
        if (event == EditEvent::Returned) sendText(editBox_->text());
    });
}

std::string RoomChatlayer::phrase(int index) const {
    // Phrase keys count from 1 with two digits: index 0 reads the key ending in 01, index 9 the
    // one ending in 10.
    return tr(fmt::format("{}{:02}", options_.phraseKeys, index + 1));
}

void RoomChatlayer::setChatLayerVisible(bool visible) {
    if (options_.clicksWhenMoving) Sound::playChickEffect();
    if (!visible) return slideOut(act::hide());
    // A slide-out may still be running, and the hide at its end would close the panel that is
    // being opened.
    stopAllActions();
    setVisible(true);
    slideIn();
}

void RoomChatlayer::setFaceVisible(bool visible) {
    // Ends a fade that is still running, so that an old hide cannot strike after the faces are
    // shown again.
    facePanel_->stopAllActions();
    if (!visible) return facePanel_->run(act::sequence(act::fadeOut(0.2f), act::hide()));
    facePanel_->setVisible(true);
    // The fade-in needs a transparent start; without this the faces would stand at full strength
    // during the short delay. While fading out, the panel still counts as visible until the hide.
    facePanel_->setOpacity(0);
    facePanel_->run(act::sequence(act::delay(0.1f), act::fadeIn(0.2f)));
}

void RoomChatlayer::closeCallBack() {
    // Closes one layer at a time: the first tap puts the faces away, the next one the whole panel.
    if (facePanel_->isVisible()) return setFaceVisible(false);
    setChatLayerVisible(false);
}

void RoomChatlayer::selectedItemEvent(int index) {
    // While the faces are open, a tap on a phrase only closes them and sends nothing.
    if (facePanel_->isVisible()) return setFaceVisible(false);
    sendText(phrase(index));
}

// The box counts characters but the budget is in bytes; a text that overruns it goes out at once.
void RoomChatlayer::onTextChanged() {
    const int left = CHAT_MAX_LENGTH - static_cast<int>(editBox_->text().size());
    // If sendText refuses because the last message was too recent, the text stays in the box and
    // the number shown is not updated.
    if (left < 0) return sendText(editBox_->text());
    setLeftNum(left);
}

void RoomChatlayer::setLeftNum(int bytes) {
    label("Text_remaining")->setString(formatText(tr("chat_left"), bytes));
}

bool RoomChatlayer::isTooFast() const {
    // The clock must have moved past the last send: after a send at 100, another at 100 is refused
    // and one at 101 goes out. Texts and faces share this one time.
    if (Utils::getCurrentSecend() > lastSendTime_) return false;
    PlatformHelper::showToast("Send too fast", 0);
    return true;
}

void RoomChatlayer::sendText(const std::string& text) {
    // Both refusals come before the box is cleared, so a refused text can be sent again.
    if (isTooFast()) return;
    if (text.empty()) return PlatformHelper::showToast("Cannot send empty", 0);
    deliver(kText, text);
    editBox_->setText("");
    setLeftNum(CHAT_MAX_LENGTH);
}

void RoomChatlayer::sendFace(int faceId) {
    if (isTooFast()) return;
    // The faces close only after the time check, so a refused tap leaves them open for another
    // try.
    setFaceVisible(false);
    deliver(kFace, std::to_string(faceId));
}

void RoomChatlayer::deliver(Type type, const std::string& text) {
    // The time is noted here, where both kinds of message pass, so a refused attempt does not
    // lengthen the wait.
    lastSendTime_ = Utils::getCurrentSecend();
    if (sendCallback_) sendCallback_(type, text);
    if (options_.closesAfterSending) setChatLayerVisible(false);
    Sound::playEffect("Sound/sousou.mp3");
}

void RoomChatlayer::refreshChatView(const T_ChatRecord& record) {
    appendChatRow(widget<ListView>("ListView_left"), record);
}
