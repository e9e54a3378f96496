#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <string>

#include "Geometry.h"

// The layout settings every control shares, over the Qt widget that shows it.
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

    static constexpr const char* TabIndexProperty = "colourlabTabIndex";
};
