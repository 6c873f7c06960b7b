/*
 * Wraps a loaded layout in a touchable panel of the given size, so a list can tell its rows apart
 * by tag.
 */
#include "social/ListRow.h"

#include "engine/layout/Layout.h"

engine::Panel* makeListRow(std::string_view layout, engine::Size size, int tag) {
    auto* row = engine::make<engine::Panel>(size);
    row->setTouchable(true);
    row->setTag(tag);
    engine::Node* content = row->addChild(engine::loadLayout(layout));
    content->setAnchor({0.5f, 0.5f});
    content->setPosition(size.center());
    return row;
}
