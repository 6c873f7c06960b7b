#pragma once

#include <json/forwards.h>

#include "ui/Popup.h"

enum AlertAnswer { ALERT_CANCEL = 0, ALERT_OK = 1 };

// A message with OK and Cancel. It leaves the back key to the screen beneath.
class AlertBase : public Popup {
public:
    using Callback = std::function<void(int answer)>;

protected:
    AlertBase();

    void showOkOnly();
    void report(AlertAnswer answer) const;
    virtual void onButtonCallBack(AlertAnswer answer) = 0;

    Callback callback_;
};

// AlertDialog::createDialog()->AlertTip("Leave the game?", callback);
class AlertDialog : public AlertBase {
public:
    static AlertDialog* create() { return engine::make<AlertDialog>(); }
    static AlertDialog* createDialog();

    // Either button reports its answer and closes the dialog.
    void AlertTip(std::string_view text, Callback callback);
    // OK only; it reports every time and the dialog stays.
    void AlertForceTip(std::string_view text, Callback callback);

private:
    void onButtonCallBack(AlertAnswer answer) override;

    bool staysOpen_ = false;
};

// The dialog with a title. Either button reports its answer and closes it.
class AlertDialogLayer : public AlertBase {
public:
    static AlertDialogLayer* create() { return engine::make<AlertDialogLayer>(); }
    static AlertDialogLayer* startAlertDialog();

    // {"title", "content", "flag"}; flag 1 shows OK only.
    void setData(const Json::Value& data);
    void setFunction(Callback callback) { callback_ = std::move(callback); }

private:
    void onButtonCallBack(AlertAnswer answer) override;
    void closeCallBack() { close(); }
};
