#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QString>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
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
        SetPointedHint([hint = std::move(hint)](std::optional<Point>) { return hint(); });
    }
    // A hint about the place the pointer rests on: asked afresh with the pointer's position in
    // the control whenever the tooltip is about to show, and with no position when it is set and
    // whenever the control takes the focus.
    void SetPointedHint(std::function<std::string(std::optional<Point>)> hint) {
        hint_ = std::move(hint);
        ShowHint(std::nullopt);
    }
    // How to reach the commands that act on the control: said after its hint, which may change
    // with what the control shows while this stays.
    void SetCommandsHint(const std::string& commands) {
        commands_ = commands;
        ShowHint(std::nullopt);
    }

    static constexpr const char* TabIndexProperty = "colourlabTabIndex";

protected:
    bool event(QEvent* received) override {
        if (hint_ && received->type() == QEvent::ToolTip) {
            const QPoint pointer = static_cast<QHelpEvent*>(received)->pos();
            ShowHint(Point{pointer.x(), pointer.y()});
        } else if (hint_ && received->type() == QEvent::FocusIn) {
            ShowHint(std::nullopt);
        }
        return Widget::event(received);
    }

private:
    void ShowHint(std::optional<Point> pointer) {
        if (!hint_) {
            return;
        }
        std::string text = hint_(pointer);
        if (!commands_.empty()) {
            text += "\n" + commands_;
        }
        const QString hint = QString::fromStdString(text);
        // As rich text, which Qt wraps, so that a long hint is not one line wider than the window.
        this->setToolTip(Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal));
        this->setAccessibleDescription(hint);
    }

    std::function<std::string(std::optional<Point>)> hint_;
    std::string commands_;
};
