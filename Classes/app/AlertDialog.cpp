/*
 * Shows message dialogs and passes the tapped button to a callback. AlertBase sends both buttons
 * to onButtonCallBack, which each dialog overrides to report the answer first and then settle
 * whether to close.
 */
#include "app/AlertDialog.h"

#include "Utils/Json.h"
#include "app/MultiLanguage.h"

namespace {

constexpr int kAboveEverything = 999;
constexpr int kFlagOkOnly = 1;

}  // namespace

AlertBase::AlertBase() : Popup("Common/AlertLayer.csb", {.closesOnBackKey = false}) {
    button("Button_ok")->setTitle(tr("confirm"));
    button("Button_cancel")->setTitle(tr("cancel"));
    onTap("Button_ok", [this] { onButtonCallBack(ALERT_OK); });
    onTap("Button_cancel", [this] { onButtonCallBack(ALERT_CANCEL); });
}

void AlertBase::showOkOnly() {
    button("Button_ok")->setX(engine::kScreen.center().x);
    button("Button_cancel")->setVisible(false);
}

void AlertBase::report(AlertAnswer answer) const {
    // Calls a copy, because the callback may set a new one on this dialog, which would destroy the
    // function while it runs. Without a callback the answer is dropped.
    if (const Callback callback = callback_) callback(answer);
}

AlertDialog* AlertDialog::createDialog() {
    return openOnScene<AlertDialog>(kAboveEverything);
}

void AlertDialog::AlertTip(std::string_view text, Callback callback) {
    label("Text_2")->setString(text);
    callback_ = std::move(callback);
}

void AlertDialog::AlertForceTip(std::string_view text, Callback callback) {
    AlertTip(text, std::move(callback));
    showOkOnly();
    // Nothing here sets this back or shows Cancel again, so a later AlertTip on the same dialog
    // keeps both effects.
    staysOpen_ = true;
}

void AlertDialog::onButtonCallBack(AlertAnswer answer) {
    // staysOpen_ is read after the callback has run, so the dialog must still exist by then, and a
    // callback that calls AlertForceTip keeps it open.
    report(answer);
    if (!staysOpen_) close();
}

AlertDialogLayer* AlertDialogLayer::startAlertDialog() {
    return openOnScene<AlertDialogLayer>(0);
}

void AlertDialogLayer::setData(const Json::Value& data) {
    label("Text_title")->setString(json::getString(data, "title"));
    label("Text_2")->setString(json::getString(data, "content"));
    if (json::getInt(data, "flag") == kFlagOkOnly) showOkOnly();
}

void AlertDialogLayer::onButtonCallBack(AlertAnswer answer) {
    report(answer);
    closeCallBack();
}
