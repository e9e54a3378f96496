#pragma once

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "platform/types/Geometry.h"

class MenuItem;

// A top-level window holding controls. Screen readers meet it as a frame named by its title,
// holding its controls in reading order.
class Form : public QWidget {
public:
    Form();

    // The controls shown in a window, in the order they were added.
    class ControlCollection {
    public:
        explicit ControlCollection(Form& form) : form_(form) {}
        void Add(QWidget& control);

    private:
        Form& form_;
    };

    ControlCollection& Controls() { return controls_; }
    void SetName(const std::string& name) { setObjectName(QString::fromStdString(name)); }
    void SetText(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }
    void SetClientSize(Size size) { resize(size.width, size.height); }
    // The character cell the layout was made for. Qt lays windows out in device-independent
    // pixels and scales them for the screen itself, so the cell is only kept.
    void SetAutoScaleBaseSize(Size size) { autoScaleBaseSize_ = size; }
    Size AutoScaleBaseSize() const { return autoScaleBaseSize_; }

    // Qt lays out nothing by itself here (every control has a fixed place), so suspending and
    // resuming only brackets the set-up. Resuming applies the keyboard order of the tab indices
    // and gives the focus to the first control in it, which takes the keyboard as soon as the
    // window is active, with a field's text selected; and it makes the window's size, which the
    // layout was made for, the smallest the window can be given.
    void SuspendLayout() {}
    void ResumeLayout(bool performLayout);
    // Every control by rising tab index, panels included; those that share one in the order
    // they were added. Empty until the layout resumes.
    const std::vector<QWidget*>& ReadingOrder() const { return readingOrder_; }

    // Adds the item to the window's own menu, which the Menu key or Shift+F10 opens while a
    // button has the focus, as does a right-click between the controls; its shortcut works
    // anywhere in the window.
    void AddMenuItem(MenuItem& item);

    // The fields that an error about what the user typed names by their place (0 for the first);
    // the one it names takes the focus once the report is closed.
    void SetFieldsToMend(std::vector<QWidget*> fields) { fieldsToMend_ = std::move(fields); }
    const std::vector<QWidget*>& FieldsToMend() const { return fieldsToMend_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ControlCollection controls_{*this};
    std::vector<QWidget*> added_;
    std::vector<QWidget*> readingOrder_;
    std::vector<QWidget*> fieldsToMend_;
    Size autoScaleBaseSize_{0, 0};
};
