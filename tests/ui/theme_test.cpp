/*
 * Loads a small QML object that forwards to the Theme type, so that C++ can call its functions and
 * read its values by name. Each test gets a fresh engine and object from the fixture. The checks
 * cover the colour behind each tint word, the limits of the tiers, the durations with and without
 * reduced motion, and the installed fonts.
 */
#include "ui/qml_setup.h"

#include "view/view_state_common.h"

#include <QColor>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::ui {
namespace {

class Theme : public ::testing::Test {
protected:
    // The types are registered first because the inline source imports Tovlin. If it does not
    // compile, create() gives null and the assertion prints the QML errors.
    void SetUp() override {
        registerQmlTypes();
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tovlin
            QtObject {
                function tint(word) { return Theme.tint(word) }
                function motion(kind, reduced) { return Theme.motion(kind, reduced) }
                function tier(i) { return Theme.tier(i).fill }
                property string family: Theme.family
                property string monoFamily: Theme.monoFamily
                property color text: Theme.text
                property color textSecondary: Theme.textSecondary
                property color textTertiary: Theme.textTertiary
                property color lavender: Theme.lavender
                property color green: Theme.green
                property color red: Theme.red
                property bool liquidGlass: Theme.liquidGlass
            })",
                          QUrl());
        theme.reset(component.create());
        ASSERT_TRUE(theme) << component.errorString().toStdString();
    }
    // Functions written in QML without types take and return QVariant, so the argument and the
    // result are passed as such and converted here.
    QColor call(const char* function, const QVariant& argument) {
        QVariant out;
        QMetaObject::invokeMethod(theme.get(), function, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, argument));
        return out.value<QColor>();
    }
    QColor colour(const char* name) { return theme->property(name).value<QColor>(); }

    // Declared before the object so that it outlives it: a QML object must go before its engine.
    QQmlEngine engine;
    std::unique_ptr<QObject> theme;
};

TEST_F(Theme, EveryTintWordHasItsColour) {
    const std::vector<std::pair<view::Tint, const char*>> table{
        {view::Tint::mist, "text"},       {view::Tint::haze, "textSecondary"}, {view::Tint::quiet, "textTertiary"},
        {view::Tint::lumen, "lavender"},  {view::Tint::signal, "green"},       {view::Tint::alert, "red"},
    };
    for (const auto& [tint, name] : table) {
        SCOPED_TRACE(name);
        // The word comes from the view's own conversion, so this checks that both sides agree on
        // the spelling.
        EXPECT_EQ(call("tint", QString::fromStdString(view::wireWord(tint))), colour(name));
    }
    // The table compares Theme only with itself; this ties one entry to a fixed colour.
    EXPECT_EQ(colour("lavender"), QColor(185, 166, 255));
}

TEST_F(Theme, TiersAreClampedAndReducedMotionDropsPulses) {
    EXPECT_EQ(call("tier", -3), call("tier", 0));
    EXPECT_EQ(call("tier", 9), call("tier", 5));
    // Without this, the clamping checks would also pass if every tier had the same fill.
    EXPECT_NE(call("tier", 0), call("tier", 5));
    // Takes two arguments and gives a number, so call() does not fit.
    const auto motion = [this](const char* kind, bool reduced) {
        QVariant out;
        QMetaObject::invokeMethod(theme.get(), "motion", Q_RETURN_ARG(QVariant, out),
                                  Q_ARG(QVariant, QString::fromLatin1(kind)), Q_ARG(QVariant, reduced));
        return out.toInt();
    };
    EXPECT_EQ(motion("pulse", false), 800);
    EXPECT_EQ(motion("pulse", true), 0);
    EXPECT_EQ(motion("settle", true), 0);
    // Reduced motion does not stop everything: pulse and settle drop to 0, while page keeps 200.
    EXPECT_EQ(motion("page", true), 200);
    EXPECT_EQ(motion("press", false), 120);
}

TEST_F(Theme, TheFontsAreInstalledAndThereIsNoLiveGlass) {
    for (const char* property : {"family", "monoFamily"}) {
        const QString family = theme->property(property).toString();
        // QFontInfo names the font really used. Were the family not installed, Qt would substitute
        // another and the names would differ.
        EXPECT_EQ(QFontInfo(QFont(family)).family(), family);
    }
    EXPECT_FALSE(theme->property("liquidGlass").toBool());
}

}  // namespace
}  // namespace tovlin::ui
