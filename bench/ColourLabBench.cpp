// Measures the grey and sepia passes on a 24-megapixel picture, then the image commands of the
// real main window (on Qt's offscreen platform unless another is asked for) and the loader as a
// whole process on large JPEG, PNG and BMP files, beside libjpeg-turbo's djpeg, libpng and Qt's
// BMP reader on the same files, and prints the figures side by side. It only reports; it never
// passes or fails.

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/Form1.h"
#include "bench/PeakResident.h"
#include "imaging/FilterKernels.h"
#include "imaging/ImageCommands.h"
#include "imaging/PixelFilters.h"
#include "platform/imagefile/decoder/BmpDecoder.h"
#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/ErrorReport.h"
#include "platform/toolkit/PictureBox.h"

extern char** environ;

namespace {

constexpr std::int32_t Width = 6000;
constexpr std::int32_t Height = 4000;
constexpr double Megapixels = Width * Height / 1e6;
constexpr int Runs = 7;
constexpr int FileRuns = 5;

using Clock = std::chrono::steady_clock;

struct NamedMap {
    const char* name;
    PixelMap map;
};
const NamedMap maps[] = {{"grey", GrayPixel}, {"sepia", SepiaPixel}};

double SecondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double MedianSeconds(int runs, const std::function<void()>& work) {
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        seconds.push_back(SecondsOf(work));
    }
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

// A smooth colour gradient with noise, so the JPEG is as hard to decode as a photo.
QImage SyntheticPhoto(std::int32_t width, std::int32_t height) {
    QImage photo(width, height, QImage::Format_RGB32);
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < height; ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const auto jitter = static_cast<int>(noise % 48) - 24;
            const int red = std::clamp(x * 255 / width + jitter, 0, 255);
            const int green = std::clamp(y * 255 / height + jitter, 0, 255);
            const int blue = std::clamp((x + y) * 255 / (width + height) - jitter, 0, 255);
            row[x] = qRgb(red, green, blue);
        }
    }
    return photo;
}

void FillWithPhoto(Bitmap& image, const QImage& photo) {
    for (int y = 0; y < Height; ++y) {
        const auto* const row = reinterpret_cast<const std::uint32_t*>(photo.constScanLine(y));
        std::copy(row, row + Width, image.ScanLine(y));
    }
}

// The bandwidth floor: every word read and written back in place, with no work between.
void InvertWords(std::span<std::uint32_t> words) {
    for (std::uint32_t& word : words) {
        word = ~word;
    }
}

void PrintPassHeader() {
    std::printf("\n%-40s %9s %9s %8s %9s\n", "pass over 6000 x 4000 pixels, 1 thread", "ms", "MP/s",
                "ns/px", "/memory");
}

void PrintPass(const std::string& name, double seconds, double memory) {
    std::printf("%-40s %9.2f %9.0f %8.3f %9.2f\n", name.c_str(), seconds * 1e3,
                Megapixels / seconds, seconds * 1e9 / (Width * Height), seconds / memory);
}

// The pass as the pixel maps define it: one GetPixel and one SetPixel per pixel, column by column.
void GrayThroughGetPixel(Bitmap& image) {
    for (std::int32_t x = 0; x < image.Width(); ++x) {
        for (std::int32_t y = 0; y < image.Height(); ++y) {
            image.SetPixel(x, y, GrayPixel(image.GetPixel(x, y)));
        }
    }
}

void MeasurePasses(const QImage& photo) {
    Bitmap image(Width, Height);
    FillWithPhoto(image, photo);
    const double memory = MedianSeconds(Runs, [&image] { InvertWords(image.Pixels()); });

    PrintPassHeader();
    PrintPass("memory read+write", memory, memory);
    for (const NamedKernel& kernel : SupportedKernels()) {
        for (const auto& [name, map] : maps) {
            PrintPass(std::string(name) + " " + kernel.name + " kernel",
                      MedianSeconds(Runs, [&image, &kernel,
                                           map = map] { kernel.filter(image.Pixels(), map); }),
                      memory);
        }
    }
    PrintPass("grey via GetPixel/SetPixel (1 run)",
              SecondsOf([&image] { GrayThroughGetPixel(image); }), memory);
}

struct ProcessRun {
    bool succeeded = false;
    double seconds = 0;
    std::string output;
};

// Runs a program to its end, with its wall time and what it wrote to standard output.
ProcessRun RunProcess(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ProcessRun run;
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    char buffer[256];
    for (ssize_t got; spawnError == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int status = 0;
    if (spawnError == 0 && waitpid(child, &status, 0) == child) {
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return run;
}

ProcessRun MedianProcessRun(const std::vector<std::string>& arguments) {
    std::vector<ProcessRun> runs;
    for (int run = 0; run < FileRuns; ++run) {
        runs.push_back(RunProcess(arguments));
        if (!runs.back().succeeded) {
            return runs.back();
        }
    }
    std::ranges::sort(runs, {}, &ProcessRun::seconds);
    return runs[runs.size() / 2];
}

// What a file row compares against: the same file decoded by its format's library alone.
struct Yardstick {
    std::string name;
    double seconds = 0;  // none when it could not run
};

void PrintFileHeader(const std::string& title) {
    std::printf("\n%-40s %13s %11s %11s %9s %9s %9s %9s\n", title.c_str(), "early picture",
                "first rows", "finished", "/alone", "early/alone", "/Open", "peak MiB");
}

// The times of one row of a file's table, in seconds; none where 0.
struct FileTimes {
    double earlyPicture = 0;
    double firstRows = 0;
    double finished = 0;
};

void PrintFileRow(const std::string& name, const FileTimes& times, const Yardstick& alone,
                  double open, const std::string& peak = "") {
    const auto milliseconds = [](double seconds) {
        char text[16] = "";
        if (seconds > 0) {
            std::snprintf(text, sizeof text, "%.1f", seconds * 1e3);
        }
        return std::string(text);
    };
    const auto ratio = [](double seconds, double base) {
        char text[16] = "";
        if (seconds > 0 && base > 0) {
            std::snprintf(text, sizeof text, "%.2f", seconds / base);
        }
        return std::string(text);
    };
    std::printf("%-40s %13s %11s %11s %9s %9s %9s %9s\n", name.c_str(),
                milliseconds(times.earlyPicture).c_str(), milliseconds(times.firstRows).c_str(),
                milliseconds(times.finished).c_str(), ratio(times.finished, alone.seconds).c_str(),
                ratio(times.earlyPicture, alone.seconds).c_str(),
                ratio(times.finished, open).c_str(), peak.c_str());
}

Yardstick Djpeg(const std::string& path) {
    const ProcessRun djpeg = MedianProcessRun({"djpeg", "-outfile", "/dev/null", path});
    if (!djpeg.succeeded) {
        return {"djpeg (not found: install libjpeg-turbo-progs)"};
    }
    return {"djpeg -outfile /dev/null (process)", djpeg.seconds};
}

// libpng's own reading of the whole image into memory, in this process: the PNG decoder alone.
Yardstick Libpng(const std::string& path) {
    bool read = true;
    const double seconds = MedianSeconds(FileRuns, [&path, &read] {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        std::vector<png_byte> pixels;
        read = read && png_image_begin_read_from_file(&image, path.c_str()) != 0;
        if (read) {
            image.format = PNG_FORMAT_BGRA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
        }
        png_image_free(&image);
    });
    if (!read) {
        return {"libpng could not read the PNG"};
    }
    return {"libpng alone (png_image read, in process)", seconds};
}

// Qt's own BMP reader, reading the whole image into memory in this process: what decoded BMPs
// before ColourLab had a reader of its own.
Yardstick QtBmpReader(const std::string& path) {
    bool read = true;
    const double seconds = MedianSeconds(FileRuns, [&path, &read] {
        QImage image;
        read = read && image.load(QString::fromStdString(path), "BMP");
    });
    if (!read) {
        return {"Qt's BMP reader could not read the BMP"};
    }
    return {"Qt's BMP reader (QImage::load)", seconds};
}

// Takes a decoder's bands into one image, as the window does.
class ImageSink : public RowSink {
public:
    void Begin(std::int32_t width, std::int32_t height) noexcept override {
        image_ = Bitmap::WithUnsetPixels(width, height);
    }
    std::int32_t BandRows() const noexcept override { return 64; }
    std::span<std::uint32_t> Band(std::int32_t first, std::int32_t count) noexcept override {
        return {image_.ScanLine(first),
                static_cast<std::size_t>(image_.Width()) * static_cast<std::size_t>(count)};
    }
    void Written(std::int32_t) noexcept override {}
    Size Corner() const noexcept override { return {0, 0}; }
    void SendCorner(std::span<const std::uint32_t>) noexcept override {}
    void SendEarlyPicture(std::span<const std::uint32_t>) noexcept override {}
    void ScansRead(std::int32_t, std::int32_t) noexcept override {}

private:
    Bitmap image_;
};

// ColourLab's BMP reader, in this process, without the decoder process around it.
Yardstick OurBmpReader(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return {"ColourLab's BMP reader could not open the BMP"};
    }
    bool read = true;
    const double seconds = MedianSeconds(FileRuns, [descriptor, &read] {
        try {
            ImageSink sink;
            DecodeBmp(InputFile(descriptor), sink);
        } catch (const DecodeFailure&) {
            read = false;
        }
    });
    close(descriptor);
    if (!read) {
        return {"ColourLab's BMP reader could not read the BMP"};
    }
    return {"ColourLab's BMP reader (in process)", seconds};
}

// Times the image commands of the real main window, clicked as a user clicks them. The panel
// reports each drawing; the first rows are shown at the first drawing that already shows what
// the panel shows once the command has finished, and the early picture at the first that shows
// any picture other than the one shown before the click (the test pictures are never of one
// colour, as the cleared panel is).
class WindowCommands {
public:
    WindowCommands()
        : panel_(dynamic_cast<PictureBox&>(*window_.findChild<QWidget*>("pictureBox2"))) {
        window_.show();
        panel_.AddShownChange([this] {
            if (recording_) {
                drawings_.push_back({Clock::now(), PanelPrint(), PanelIsOneColour()});
            }
        });
    }

    struct Figures {
        double earlyPicture = 0;
        double firstRows = 0;
        double finished = 0;
        long peakKiB = 0;  // the window's whole process, as a user has it
    };

    // Clicks the button; the command has finished when the click returns.
    Figures Click(const QString& caption) {
        QPushButton* const button = Button(caption);
        const std::size_t before = PanelPrint();
        drawings_.clear();
        ResetPeakResident();
        recording_ = true;
        const Clock::time_point start = Clock::now();
        button->click();
        const Clock::time_point end = Clock::now();
        recording_ = false;
        const long peakKiB = PeakResidentKiB();
        if (!errors_.Reports().empty()) {
            errors_.Clear();
            throw std::runtime_error("\"" + caption.toStdString() + "\" reported an error");
        }
        const std::size_t shown = PanelPrint();
        const auto first = std::ranges::find(drawings_, shown, &Drawing::print);
        const Clock::time_point firstRows = first == drawings_.end() ? end : first->at;
        const auto early = std::ranges::find_if(drawings_, [before](const Drawing& drawing) {
            return !drawing.oneColour && drawing.print != before;
        });
        const Clock::time_point earlyPicture = early == drawings_.end() ? end : early->at;
        return {std::chrono::duration<double>(earlyPicture - start).count(),
                std::chrono::duration<double>(firstRows - start).count(),
                std::chrono::duration<double>(end - start).count(), peakKiB};
    }

private:
    struct Drawing {
        Clock::time_point at;
        std::size_t print;
        bool oneColour;
    };

    QPushButton* Button(const QString& caption) {
        for (QPushButton* button : window_.findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                return button;
            }
        }
        throw std::runtime_error("no button " + caption.toStdString());
    }

    std::size_t PanelPrint() {
        const Bitmap shown = panel_.Kept();
        const std::span<const std::uint32_t> pixels = shown.Pixels();
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
    }

    bool PanelIsOneColour() {
        const Bitmap shown = panel_.Kept();
        const std::span<const std::uint32_t> pixels = shown.Pixels();
        return std::ranges::adjacent_find(pixels, std::not_equal_to<>()) == pixels.end();
    }

    ErrorReportCapture errors_;
    Form1 window_;
    PictureBox& panel_;
    bool recording_ = false;
    std::vector<Drawing> drawings_;
};

const char* const commands[] = {"Open", "BW", "Sepia"};

// The medians of each command's times and the largest of its peaks; the commands take turns, so
// that each one's picture differs from the one the panel showed before it. The turns begin after
// one unmeasured click of the last command, so that the window already holds this file's picture,
// and not the last file's, when the first peak is taken.
std::vector<WindowCommands::Figures> MeasureClicks(WindowCommands& window) {
    window.Click(commands[std::size(commands) - 1]);
    std::vector<std::vector<WindowCommands::Figures>> clicks(std::size(commands));
    for (int run = 0; run < FileRuns; ++run) {
        for (std::size_t command = 0; command < std::size(commands); ++command) {
            clicks[command].push_back(window.Click(commands[command]));
        }
    }
    std::vector<WindowCommands::Figures> figures;
    for (auto& runs : clicks) {
        std::ranges::sort(runs, {}, &WindowCommands::Figures::earlyPicture);
        const double earlyPicture = runs[runs.size() / 2].earlyPicture;
        std::ranges::sort(runs, {}, &WindowCommands::Figures::firstRows);
        const double firstRows = runs[runs.size() / 2].firstRows;
        std::ranges::sort(runs, {}, &WindowCommands::Figures::finished);
        const double finished = runs[runs.size() / 2].finished;
        figures.push_back({earlyPicture, firstRows, finished,
                           std::ranges::max(runs, {}, &WindowCommands::Figures::peakKiB).peakKiB});
    }
    return figures;
}

std::string MiB(long kib) {
    return std::to_string((kib + 512) / 1024);
}

// The loader and the grey filter as a whole process: the program built beside this one.
std::string LoadAndFilterPath() {
    return std::filesystem::read_symlink("/proc/self/exe")
        .replace_filename("colourlab_load_and_filter");
}

// Makes the file the window's picture, then measures it clicked, as a whole process, and beside
// its decoder alone.
void MeasureFile(const std::string& title, const std::string& path, const Yardstick& alone,
                 WindowCommands& window, const std::vector<Yardstick>& beside = {}) {
    std::filesystem::remove(PictureFileName);
    std::filesystem::create_hard_link(path, PictureFileName);
    PrintFileHeader(title);
    for (const Yardstick& yardstick : beside) {
        if (yardstick.seconds > 0) {
            PrintFileRow(yardstick.name, {.finished = yardstick.seconds}, alone, 0);
        } else {
            std::printf("%s\n", yardstick.name.c_str());
        }
    }
    if (alone.seconds > 0) {
        PrintFileRow(alone.name, {.finished = alone.seconds}, alone, 0);
    } else {
        std::printf("%s\n", alone.name.c_str());
    }
    const std::vector<WindowCommands::Figures> clicked = MeasureClicks(window);
    for (std::size_t command = 0; command < clicked.size(); ++command) {
        const WindowCommands::Figures& figures = clicked[command];
        PrintFileRow(std::string("\"") + commands[command] + "\" clicked in the window",
                     {figures.earlyPicture, figures.firstRows, figures.finished}, alone,
                     clicked[0].finished, MiB(figures.peakKiB));
    }
    const ProcessRun whole = MedianProcessRun({LoadAndFilterPath(), path});
    if (whole.succeeded) {
        const std::size_t space = whole.output.find(' ');
        PrintFileRow("colourlab_load_and_filter (process)", {.finished = whole.seconds}, alone, 0,
                     MiB(std::stol(whole.output.substr(0, space))));
        PrintFileRow("  its decoder process", {}, alone, 0,
                     MiB(std::stol(whole.output.substr(space + 1))));
    }
}

// A test picture: a synthetic photo of the size, written in the format.
struct PictureFile {
    std::string title;
    std::string path;
    std::int32_t width;
    std::int32_t height;
    const char* format;
    int quality;               // the format's own default for PNG
    bool progressive = false;  // a JPEG's scans, or a PNG's interlaced passes
};

// Whether the JPEG file is progressive: its frame header, found by stepping from segment to
// segment from the start of the file, is SOF2. Checked, since a writer may leave out an option it
// does not support.
bool IsProgressiveJpeg(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto byte = [&file] { return file.get(); };
    if (byte() != 0xFF || byte() != 0xD8) {
        return false;
    }
    for (;;) {
        if (byte() != 0xFF) {
            return false;
        }
        const int marker = byte();
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            return marker == 0xC2;
        }
        const int length = byte() << 8 | byte();
        if (!file || length < 2) {
            return false;
        }
        file.seekg(length - 2, std::ios::cur);
    }
}

// Writes the rows; on an error libpng longjmps back here, leaving only this frame and its own,
// which hold plain data alone.
bool WritePngGuarded(png_structp png, png_infop info, FILE* out, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, out);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

// Qt's PNG writer does not interlace: libpng's own writer does, at its default compression.
bool WriteInterlacedPng(const std::string& path, const QImage& photo) {
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgb.height(); ++y) {
        rows.push_back(const_cast<png_bytep>(rgb.constScanLine(y)));
    }
    FILE* const out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const bool written = WritePngGuarded(png, info, out, rows.data());
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 && written;
}

bool WritePicture(const PictureFile& file) {
    if (file.progressive && std::string(file.format) == "PNG") {
        return WriteInterlacedPng(file.path, SyntheticPhoto(file.width, file.height));
    }
    QImageWriter writer(QString::fromStdString(file.path), file.format);
    writer.setQuality(file.quality);
    writer.setProgressiveScanWrite(file.progressive);
    return writer.write(SyntheticPhoto(file.width, file.height));
}

void MeasureFiles() {
    QTemporaryDir directory;
    std::filesystem::current_path(directory.path().toStdString());
    // A progressive JPEG's rows are final only once its last scan is read, and an interlaced
    // PNG's once its last pass is, so their first rows come late; their early pictures do not.
    const PictureFile files[] = {
        {"24 MP quality-90 JPEG", "photo24.jpg", Width, Height, "JPEG", 90},
        {"24 MP progressive quality-90 JPEG", "photo24p.jpg", Width, Height, "JPEG", 90, true},
        {"100 MP quality-90 JPEG", "photo100.jpg", 12500, 8000, "JPEG", 90},
        {"24 MP PNG", "photo24.png", Width, Height, "PNG", -1},
        {"24 MP interlaced PNG", "photo24i.png", Width, Height, "PNG", -1, true},
        {"24 MP 24-bit BMP", "photo24.bmp", Width, Height, "BMP", -1},
    };
    WindowCommands window;
    for (const PictureFile& file : files) {
        if (!WritePicture(file)) {
            std::printf("\nCould not write the test picture %s\n", file.path.c_str());
            continue;
        }
        const bool jpeg = std::string(file.format) == "JPEG";
        if (jpeg && file.progressive && !IsProgressiveJpeg(file.path)) {
            std::printf("\nQt's JPEG writer did not make %s progressive\n", file.path.c_str());
            continue;
        }
        const std::string path = std::filesystem::absolute(file.path).string();
        if (std::string(file.format) == "BMP") {
            MeasureFile(file.title, path, QtBmpReader(path), window, {OurBmpReader(path)});
        } else {
            MeasureFile(file.title, path, jpeg ? Djpeg(path) : Libpng(path), window);
        }
    }
}

}  // namespace

int main() {
    std::printf("colourlab_bench: %u hardware threads; kernels:",
                std::thread::hardware_concurrency());
    for (const NamedKernel& kernel : SupportedKernels()) {
        std::printf(" %s", kernel.name);
    }
    std::printf(" (FilterPixels uses the first); median of %d runs, files %d\n", Runs, FileRuns);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    try {
        MeasurePasses(SyntheticPhoto(Width, Height));
        const Application application;
        MeasureFiles();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "colourlab_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
