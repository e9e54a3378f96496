#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <string>

#include "platform/types/Errors.h"

// A fresh temporary folder per test, removed afterwards, with helpers to write image files in it.
class LoaderTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const {
        return (directory_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    void WriteBytes(const std::string& name, const QByteArray& bytes) const {
        QFile file(QString::fromStdString(PathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray ReadBytes(const std::string& name) const {
        QFile file(QString::fromStdString(PathOf(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void Save(const QImage& image, const std::string& name, const char* format,
              int quality = -1) const {
        QImageWriter writer(QString::fromStdString(PathOf(name)), format);
        writer.setQuality(quality);
        ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    }

private:
    QTemporaryDir directory_;
};

// Expects loading to fail with an image error whose message starts with ours: our own words,
// and none of the decoder's, which change with its version.
template <typename Load>
void ExpectLoadError(Load load, const std::string& ours) {
    try {
        load();
        ADD_FAILURE() << "loaded without an error";
    } catch (const ImageLoadError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with(ours))
            << "message: " << error.what() << "\nexpected it to start with: " << ours;
    }
}
