// kestrix-cli demo: writes a synthetic game setup shaped like a Wine prefix.

#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/json.h"
#include "core/io/messages.h"
#include "demo/demo_game.h"

namespace kestrix::cli {

namespace {

// The DIR string sits in a shared_ptr so that the option bound at parse time and the run lambda,
// which both outlive this registrar lambda, point at the same string.
const CommandRegistrar registrar([](CLI::App& app) {
    auto dir = std::make_shared<std::string>();
    auto* demo = app.add_subcommand("demo", "Write a demo game (a Wine prefix) into DIR");
    demo->add_option("DIR", *dir, "folder for the demo's Wine prefix")->required();
    OnRun(demo, [dir]() -> Outcome<> {
        // Each step stops at its first problem and returns it unchanged, so the two messages print
        // only once the tables loaded and the demo was written.
        if (Outcome<> tables = LoadTables(); !tables)
            return tables;
        if (Outcome<> written = demo::WriteDemoGame(*dir); !written)
            return written;
        std::cout << msg::kDemoWritten << *dir << '\n'
                  << msg::kDemoRunWith << *dir << msg::kDemoRegistryMode << '\n';
        return {};
    });
});

}  // namespace

}  // namespace kestrix::cli
