#pragma once

#include <QEvent>
#include <QString>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <string>

#include "Geometry.h"

// The layout settings every control shares, and what it tells the user about itself, over the
// Qt widget that shows it.
template <typename Widget>
class Control : public Widget {
public:
    void SetLocation(Point location) { this->move(location.x, location.y); }
    void SetSize(Size size) { this->resize(size.width, size.height); }
    void SetName(const std::string& name) { this->setObjectName(QString::fromStdString(name)); }
    // Keyboard focus visits controls by rising tab index; the window applies the order once
    // its layout resumes.
    void SetTabIndex(int index) { this->setProperty(TabIndexProperty, index); }
    void SetTabStop(bool stop) { this->setFocusPolicy(stop ? Qt::StrongFocus : Qt::NoFocus); }

    // The name screen readers give the control.
    void SetAccessibleName(const std::string& name) {
        this->setAccessibleName(QString::fromStdString(name));
    }
    // What the control holds or does: its tooltip while the pointer rests on it, and its
    // description for screen readers.
    void SetHint(const std::string& hint) {
        SetHint([hint] { return hint; });
    }
    // A hint that is asked afresh whenever the tooltip is about to show and whenever the control
    // takes the focus, so it can name what holds at that moment.
    void SetHint(std::function<std::string()> hint) {
        hint_ = std::move(hint);
        ShowHint();
    }

    static constexpr const char* TabIndexProperty = "colourlabTabIndex";

protected:
    bool event(QEvent* received) override {
        if (hint_ && (received->type() == QEvent::ToolTip || received->type() == QEvent::FocusIn)) {
            ShowHint();
        }
        return Widget::event(received);
    }

private:
    void ShowHint() {
        const QString hint = QString::fromStdString(hint_());
        // As rich text, which Qt wraps, so that a long hint is not one line wider than the window.
        this->setToolTip(Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal));
        this->setAccessibleDescription(hint);
    }

    std::function<std::string()> hint_;
};
