#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QString>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/toolkit/Announcement.h"
#include "platform/types/Geometry.h"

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
    // What the control holds or does: its tooltip while the pointer rests on it, its "What's
    // This?" text (Shift+F1 while it has the focus), and its description for screen readers.
    void SetHint(const std::string& hint) {
        SetHint([hint] { return hint; });
    }
    // A hint that is asked afresh whenever it is shown or read, so it can name what holds at
    // that moment.
    void SetHint(std::function<std::string()> hint) {
        SetPointedHint([hint = std::move(hint)](std::optional<Point>) { return hint(); });
    }
    // A hint about the place the pointer rests on: asked with the pointer's position in the
    // control whenever the tooltip is about to show; with no position for everything else.
    void SetPointedHint(std::function<std::string(std::optional<Point>)> hint) {
        hint_ = std::move(hint);
        Describe();
    }
    // How to reach the commands that act on the control: said after its hint, which may change
    // with what the control shows while this stays.
    void SetCommandsHint(const std::string& commands) {
        commands_ = commands;
        Describe();
    }

    // The hint as it holds now, with no pointer: what screen readers are told beyond the name.
    QString Description() const { return Hint(std::nullopt); }
    // The same, without how to reach the control's commands.
    QString HintAlone() const {
        return hint_ ? QString::fromStdString(hint_(std::nullopt)) : QString();
    }

    static constexpr const char* TabIndexProperty = "colourlabTabIndex";

protected:
    bool event(QEvent* received) override {
        if (hint_ && received->type() == QEvent::ToolTip) {
            const QPoint pointer = static_cast<QHelpEvent*>(received)->pos();
            this->setToolTip(AsRichText(Hint(Point{pointer.x(), pointer.y()})));
        } else if (hint_ && received->type() == QEvent::FocusIn) {
            Describe();
        } else if (hint_ && AsksWhatsThis(*received)) {
            Describe();
            // Qt's "What's This?" box is no object screen readers present, so its text is told.
            Announce(*this, Hint(std::nullopt));
        }
        return Widget::event(received);
    }

    // Called after the description has changed, once Qt has told assistive technology.
    virtual void DescriptionChanged() {}

private:
    QString Hint(std::optional<Point> pointer) const {
        if (!hint_) {
            return {};
        }
        std::string text = hint_(pointer);
        if (!commands_.empty()) {
            text += "\n" + commands_;
        }
        return QString::fromStdString(text);
    }

    // As rich text, which Qt wraps, so that a long hint is not one line wider than the window.
    static QString AsRichText(const QString& hint) {
        return Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal);
    }

    // Shift+F1, which Qt answers with the "What's This?" text of the control with the focus, or
    // a click on the control in Qt's "What's This?" mode.
    static bool AsksWhatsThis(const QEvent& received) {
        if (received.type() == QEvent::WhatsThis) {
            return true;
        }
        if (received.type() != QEvent::KeyPress) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(received);
        return key.key() == Qt::Key_F1 && key.modifiers() == Qt::ShiftModifier;
    }

    // Brings the texts that show the hint up to date. Qt announces a changed description to
    // assistive technology, so a screen reader hears, for instance, a panel's new readout.
    void Describe() {
        const QString hint = Hint(std::nullopt);
        this->setToolTip(AsRichText(hint));
        this->setWhatsThis(AsRichText(hint));
        if (hint != this->accessibleDescription()) {
            this->setAccessibleDescription(hint);
            DescriptionChanged();
        }
    }

    std::function<std::string(std::optional<Point>)> hint_;
    std::string commands_;
};
