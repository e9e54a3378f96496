#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <string>

#include "app/Form1.h"
#include "platform/toolkit/ErrorReport.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Thread.h"
#include "tests/TestPrinting.h"

// Drives the real main window as a user would: types into its fields, clicks its buttons by
// caption, and reads back what its panels show. Errors are captured instead of shown.
class MainWindowDriver : public testing::Test {
protected:
    MainWindowDriver() { window.show(); }

    void Type(const std::string& first, const std::string& second, const std::string& third) {
        const char* names[] = {"textBox1", "textBox2", "textBox3"};
        const std::string* texts[] = {&first, &second, &third};
        for (int i = 0; i < 3; ++i) {
            window.findChild<QLineEdit*>(names[i])->setText(QString::fromStdString(*texts[i]));
        }
    }

    void Click(const QString& caption) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "no button " << caption.toStdString();
    }

    // PictureBox has no meta-object of its own, so Qt finds it as the QWidget it is.
    PictureBox& Panel(const char* name) {
        return dynamic_cast<PictureBox&>(*window.findChild<QWidget*>(name));
    }

    // Rests the pointer on a control, at `at` in the control's own pixels; the text of the
    // tooltip it shows, or nothing.
    QString Hover(const char* control, QPoint at = {5, 5}) {
        QToolTip::hideText();
        QWidget& widget = *window.findChild<QWidget*>(control);
        QHelpEvent hover(QEvent::ToolTip, at, widget.mapToGlobal(at));
        QCoreApplication::sendEvent(&widget, &hover);
        if (!QToolTip::isVisible()) {
            return {};
        }
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        return shown.toPlainText();
    }

    // What a screen reader is told about a control beyond its name.
    QString Description(const char* control) {
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(control))
            ->text(QAccessible::Description);
    }

    // What a panel shows on the screen, read back from its painting.
    QImage Shown(const char* panel) { return Panel(panel).grab().toImage(); }
    Color Swatch(int x, int y) { return Shown("pictureBox1", x, y); }
    Color Background() { return Panel("pictureBox1").BackColor(); }

    // The error kinds reported so far, in order, then forgets them.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> kinds;
        for (const ErrorReport& report : errors.Reports()) {
            kinds.push_back(report.heading);
        }
        errors.Clear();
        return kinds;
    }

    ErrorReportCapture errors;
    Form1 window;

private:
    Color Shown(const char* panel, int x, int y) {
        return Color::FromWord(Panel(panel).grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0));
    }
};
