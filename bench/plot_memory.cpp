// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much resident memory one plot of N = 1,000,000 samples adds at its
// peak, each case in a fresh process of its own: the program starts itself
// once per case, and the case resets the peak (VmHWM, through
// /proc/self/clear_refs) just before the click and reads it after the window
// has been painted. Targets:
//   after a verification at the same N, with the plot window open   <= 24 MB
//   the first plot of a fresh program                                <= 40 MB
// Exit status 1 when a case is over its target or cannot be measured.
// Runs offscreen unless a platform is chosen.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "example_circuit.h"
#include "form1.h"
#include "form1_fields.h"
#include "modulo1.h"
#include "plotform.h"
#include "startup.h"

namespace {

using caldrina::example::FillCircuit;
using caldrina::example::NoPeakingTexts;
using caldrina::example::WithSamples;

struct Case {
    const char* name;
    const char* what;
    double limitMb;
};

constexpr Case kCases[] = {
    {"after-verification", "after a verification at N = 1000000, plot window open", 24},
    {"first-plot", "first plot of a fresh program", 40},
};

// A line of /proc/self/status such as "VmHWM:   123456 kB", in kB (1024
// bytes); -1 if missing.
long StatusKb(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() &&
            line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    }
    return -1;
}

// Sets the peak resident size back to the present one.
bool ResetPeak()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return refs.good() && StatusKb("VmHWM") == StatusKb("VmRSS");
}

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// One case, in this process: prints the rise in kB, or a reason on stderr.
int RunCase(int argc, char** argv, std::string_view name)
{
    QApplication app(argc, argv);
    caldrina::SetUpApplication(app);
    caldrina::Modulo1 state;
    caldrina::Form1 form(state);
    form.show();
    form.Option6->setChecked(true);
    if (name == "after-verification") {
        // The window opened by a plot of the field's first N, then the verification.
        FillCircuit(form, WithSamples(NoPeakingTexts(), 1000));
        Click(form.Command5);
        form.Text15->setText(QStringLiteral("1000000"));
        Click(form.Command6);
    } else {
        FillCircuit(form, WithSamples(NoPeakingTexts(), 1000000));
    }
    QCoreApplication::processEvents();

    if (!ResetPeak()) {
        std::cerr << "cannot reset the peak through /proc/self/clear_refs\n";
        return 1;
    }
    const long before = StatusKb("VmRSS");
    Click(form.Command5);
    const long peak = StatusKb("VmHWM");
    caldrina::PlotForm* window = form.ExistingPlotWindow(6);
    if (window == nullptr || !window->isVisible() || state.N != 1000000) {
        std::cerr << "no plot was drawn\n";
        return 1;
    }
    std::cout << (peak - before) << '\n';
    return 0;
}

std::string SelfPath()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string_view(argv[1]) == "--case")
        return RunCase(1, argv, argv[2]);

    const std::string self = SelfPath();
    int status = 0;
    for (const Case& c : kCases) {
        const std::string command = "'" + self + "' --case " + c.name;
        FILE* child = popen(command.c_str(), "r");
        long riseKb = -1;
        if (child != nullptr) {
            if (std::fscanf(child, "%ld", &riseKb) != 1)
                riseKb = -1;
            if (pclose(child) != 0)
                riseKb = -1;
        }
        if (riseKb < 0) {
            std::printf("%-58s not measured\n", c.what);
            status = 1;
            continue;
        }
        const double riseMb = static_cast<double>(riseKb) * 1024 / 1e6;
        const bool within = riseMb <= c.limitMb;
        std::printf("%-58s %6.1f MB (target %g MB) %s\n", c.what, riseMb, c.limitMb,
                    within ? "ok" : "OVER");
        if (!within)
            status = 1;
    }
    return status;
}
