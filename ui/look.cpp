// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>
#include <iterator>
#include <vector>

namespace caldrina {
namespace {

constexpr const char* kLookProperty = "caldrinaLook";

// Fusion's own light colours. They are written out because Fusion's
// standard palette follows the platform theme (a dark one under a dark GTK
// theme), and every role is given so that nothing is left to the desktop.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;  // active and inactive windows
    QRgb disabled;
};

constexpr RoleColours kColours[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole, 0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.6 added the accent of checked and current items; unset, it takes
    // the highlight's colours, so it gets them here.
    {QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
};

// Every role of the running Qt, each once: a role added by a later Qt must
// be given its colours here.
constexpr bool GivesEveryRoleOnce()
{
    if (std::size(kColours) != QPalette::NColorRoles)
        return false;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        int found = 0;
        for (const RoleColours& c : kColours)
            found += c.role == role ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
static_assert(GivesEveryRoleOnce(), "every role has its colours, once");

class CaldrinaStyle : public QProxyStyle {
public:
    explicit CaldrinaStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

const QPalette& LightPalette()
{
    static const QPalette palette = [] {
        QPalette p;
        for (const RoleColours& c : kColours) {
            p.setColor(QPalette::Active, c.role, QColor::fromRgba(c.normal));
            p.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.normal));
            p.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
        }
        return p;
    }();
    return palette;
}

QPalette WindowPalette(const QColor& background, const QColor& text)
{
    QPalette p = LightPalette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    return p;
}

QPalette SharedPalette(const QPalette& palette)
{
    static std::vector<QPalette> shared;  // one per set of colours, a handful
    auto found = std::find(shared.begin(), shared.end(), palette);
    if (found == shared.end())
        found = shared.insert(shared.end(), palette);
    QPalette result = *found;
    result.setCurrentColorGroup(palette.currentColorGroup());
    return result;
}

QStyle* NewCaldrinaStyle(QStyle* base) { return new CaldrinaStyle(base); }

void ApplyCaldrinaLook(QApplication& app)
{
    // The style first: setting a style puts the palette back to the style's.
    QApplication::setStyle(NewCaldrinaStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(LightPalette());
    app.setProperty(kLookProperty, true);
}

bool HasCaldrinaLook() { return qApp != nullptr && qApp->property(kLookProperty).toBool(); }

}  // namespace caldrina
