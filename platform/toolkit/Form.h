#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "Geometry.h"

class MenuItem;

// A top-level window holding controls.
class Form : public QWidget {
public:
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
    // resuming only brackets the set-up; resuming applies the keyboard order of the tab indices.
    void SuspendLayout() {}
    void ResumeLayout(bool performLayout);

    // Adds the item to the window's own menu, which the Menu key or Shift+F10 opens while a
    // button has the focus, as does a right-click between the controls; its shortcut works
    // anywhere in the window.
    void AddMenuItem(MenuItem& item);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ControlCollection controls_{*this};
    std::vector<QWidget*> added_;
    Size autoScaleBaseSize_{0, 0};
};
