#include "broadcast/LabaModel.h"

void LabaModel::showInvitation(const Json::Value& /*push*/) {}
