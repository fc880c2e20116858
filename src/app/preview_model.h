// The model of a preview run: the ordinary model with a fake outside world (the in-process
// client answers, the OP.GG fake, the sample coach answer, settings in memory, a store in
// memory where the scene needs one) and the settings that put the scene's screen in place.
#pragma once

#include "app/preview_answers.h"
#include "app/preview_opgg.h"
#include "app/preview_scene.h"
#include "app/preview_source.h"
#include "app/service_assembly.h"
#include "foundation/clock.h"
#include "foundation/date.h"
#include "gamedata/data_dragon.h"

#include <QString>

#include <chrono>
#include <memory>

namespace tovlin::app::preview {

// What a preview run is made of; the model is last, so it goes first.
struct PreviewServices {
    std::shared_ptr<Source> source;
    std::shared_ptr<AnalysisGate> analyses = std::make_shared<AnalysisGate>();
    Services services;
};

struct ModelOptions {
    bool english = false;                        // English queue names whatever the language
    QString profile = QString::fromLatin1(profileFixture);
    Date opened = Date::now();                   // dates the coach games and the client clock
    Clock* clock = &Clock::system();             // the ready check's delay and the coach's wait
    QString folder;                              // the fixtures; empty: the process's folder
    QString settingsFolder;                      // where the language and skin are read; empty: the settings folder
    std::chrono::milliseconds writePause{0};     // how long each write waits before its answer
    std::shared_ptr<AnalysisGate> analyses;      // the OP.GG stand-in's champion analyses; empty: a new one
};

// The options of a scene a player opens (the window's own and the served one): each write waits
// a moment before its answer, so the player sees what runs meanwhile.
[[nodiscard]] ModelOptions openedOptions();

// Builds the scene's model; nothing is started.
[[nodiscard]] PreviewServices makeModel(Scene scene, gamedata::DataDragon dataDragon, const ModelOptions& options = {});

}  // namespace tovlin::app::preview
