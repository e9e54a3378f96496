// Measures the grey and sepia passes, the image loader and libjpeg-turbo's djpeg on a 24-megapixel
// picture and prints the figures side by side. It only reports; it never passes or fails.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "imaging/FilterKernels.h"
#include "imaging/PixelFilters.h"
#include "platform/imagefile/LoadBitmap.h"
#include "platform/types/Errors.h"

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
QImage SyntheticPhoto() {
    QImage photo(Width, Height, QImage::Format_RGB32);
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < Height; ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(photo.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const auto jitter = static_cast<int>(noise % 48) - 24;
            const int red = std::clamp(x * 255 / Width + jitter, 0, 255);
            const int green = std::clamp(y * 255 / Height + jitter, 0, 255);
            const int blue = std::clamp((x + y) * 255 / (Width + Height) - jitter, 0, 255);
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
    std::printf("\n%-40s %9s %9s %8s %9s %9s\n", "pass over 6000 x 4000 pixels", "ms", "MP/s",
                "ns/px", "/copy 1t", "/copy 2t");
}

void PrintPass(const std::string& name, double seconds, double copy1, double copy2) {
    std::printf("%-40s %9.2f %9.0f %8.3f %9.2f %9.2f\n", name.c_str(), seconds * 1e3,
                Megapixels / seconds, seconds * 1e9 / (Width * Height), seconds / copy1,
                seconds / copy2);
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
    const auto pass = [&image](const WordPass& wordPass, Threading threading) {
        return MedianSeconds(Runs, [&] { RunPass(wordPass, image.Pixels(), threading); });
    };
    const double copy1 = pass(InvertWords, Threading::Single);
    const double copy2 = pass(InvertWords, Threading::Halves);

    PrintPassHeader();
    PrintPass("memory read+write, 1 thread", copy1, copy1, copy2);
    PrintPass("memory read+write, 2 threads", copy2, copy1, copy2);
    for (const auto& [name, map] : maps) {
        PrintPass(std::string("FilterImage ") + name,
                  MedianSeconds(Runs, [&image, map = map] { FilterImage(image, map); }), copy1,
                  copy2);
    }
    for (const NamedKernel& kernel : SupportedKernels()) {
        for (const auto& [name, map] : maps) {
            const std::string label = std::string(name) + " " + kernel.name;
            const WordPass mapPass = [&kernel, map = map](std::span<std::uint32_t> words) {
                kernel.filter(words, map);
            };
            PrintPass(label + ", 1 thread", pass(mapPass, Threading::Single), copy1, copy2);
            PrintPass(label + ", 2 threads", pass(mapPass, Threading::Halves), copy1, copy2);
        }
    }
    PrintPass("grey via GetPixel/SetPixel (1 run)",
              SecondsOf([&image] { GrayThroughGetPixel(image); }), copy1, copy2);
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

// The most memory the largest decoder process this one has waited for had resident, in KiB.
long DecoderPeakResidentKiB() {
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return children.ru_maxrss;
}

// The most memory this process has had resident, in KiB. Not getrusage: after a spawn, its
// figure includes the peak of the parent whose memory the child shared until it started.
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void PrintFileRow(const std::string& name, double seconds, double djpeg,
                  const std::string& peak = "") {
    std::printf("%-40s %9.1f", name.c_str(), seconds * 1e3);
    if (djpeg > 0) {
        std::printf(" %9.2f", seconds / djpeg);
    }
    std::printf(" %9s\n", peak.c_str());
}

void MeasureJpeg(const QImage& photo) {
    QTemporaryDir directory;
    const std::string path = directory.filePath("photo.jpg").toStdString();
    if (!photo.save(QString::fromStdString(path), "JPEG", 90)) {
        std::printf("\nCould not write the test JPEG %s\n", path.c_str());
        return;
    }
    const ProcessRun djpeg = MedianProcessRun({"djpeg", "-outfile", "/dev/null", path});
    const double djpegSeconds = djpeg.succeeded ? djpeg.seconds : 0;

    std::printf("\n%-40s %9s %9s %9s\n", "24 MP quality-90 JPEG", "ms", "/djpeg", "peak MiB");
    if (djpeg.succeeded) {
        PrintFileRow("djpeg -outfile /dev/null (process)", djpeg.seconds, djpegSeconds);
    } else {
        std::printf("%-40s (not found: install libjpeg-turbo-progs)\n", "djpeg");
    }
    PrintFileRow("LoadBitmap",
                 MedianSeconds(FileRuns, [&] { static_cast<void>(LoadBitmap(path)); }),
                 djpegSeconds);
    for (const auto& [name, map] : maps) {
        PrintFileRow(std::string("LoadBitmap + FilterImage ") + name,
                     MedianSeconds(FileRuns,
                                   [&path, map = map] {
                                       Bitmap image = LoadBitmap(path);
                                       FilterImage(image, map);
                                   }),
                     djpegSeconds);
    }
    const ProcessRun whole = MedianProcessRun({"/proc/self/exe", "--load-and-filter", path});
    if (whole.succeeded) {
        const std::size_t space = whole.output.find(' ');
        const auto mib = [](const std::string& kib) {
            return std::to_string(static_cast<int>(std::stod(kib) / 1024 + 0.5));
        };
        PrintFileRow("load + grey (process)", whole.seconds, djpegSeconds,
                     mib(whole.output.substr(0, space)));
        std::printf("%-40s %9s %9s %9s\n", "  its decoder process", "", "",
                    mib(whole.output.substr(space + 1)).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The child run that measures load + filter as a whole process, its peak memory and its
    // decoder process's included.
    // A file that cannot be loaded ends it with the loader's message, so that the same mode
    // measures how long a refused file takes and how much memory it took.
    if (argc == 3 && std::string(argv[1]) == "--load-and-filter") {
        try {
            Bitmap image = LoadBitmap(argv[2]);
            FilterImage(image, GrayPixel);
        } catch (const ImageLoadError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        std::printf("%ld %ld\n", PeakResidentKiB(), DecoderPeakResidentKiB());
        return 0;
    }
    std::printf("colourlab_bench: %u hardware threads; kernels:",
                std::thread::hardware_concurrency());
    for (const NamedKernel& kernel : SupportedKernels()) {
        std::printf(" %s", kernel.name);
    }
    std::printf(" (FilterImage uses the first); median of %d runs, files %d\n", Runs, FileRuns);
    try {
        const QImage photo = SyntheticPhoto();
        MeasurePasses(photo);
        MeasureJpeg(photo);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "colourlab_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
