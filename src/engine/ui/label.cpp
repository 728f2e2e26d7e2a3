/*
 * Converts colour tags to styled text and notes when the label is first visible.
 */
#include "engine/ui/label.h"

#include <QRegularExpression>

QString Label::styled(const QString& text) {
    // Matches the tags in escaped form, because escaping comes first; the lazy group stops at the
    // nearest closing tag.
    static const QRegularExpression colourTag(R"(&lt;color=(#?\w+)&gt;(.*?)&lt;/color&gt;)",
                                              QRegularExpression::DotMatchesEverythingOption);
    return text.toHtmlEscaped().replace(colourTag, R"(<font color="\1">\2</font>)").replace('\n', "<br>");
}

void Label::componentComplete() {
    Node::componentComplete();
    setSeen(isVisible());
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    // Changes before completion are left to `componentComplete`.
    if (change == ItemVisibleHasChanged && data.boolValue && isComponentComplete())
        setSeen(true);
}
