/*
 * Stands in for the wave display and records what a game mode sends to it, for tests to read
 * afterwards. Texts and infos pile up in call order, while the counter keeps just the latest pair.
 */
#pragma once

#include "match/WaveHud.h"

#include <string>
#include <utility>
#include <vector>

/// The display as a wave mode drives it.
class RecordingHud : public WaveHud
{
public:
    void SetWaveText(const std::string& text) override { texts.push_back(text); }
    // Nothing here sets this back to false: it tells that the text was hidden at some time, even
    // if another text came later.
    void HideWaveText() override { hidden = true; }
    void SetWaveTextBlink() override { blinking = true; }
    void StopWaveTextBlink() override { blinking = false; }
    void SetZombieCount(int count, int remains) override { counter = {count, remains}; }
    void ShowInfoText(const std::string& text, float seconds) override { infos.emplace_back(text, seconds); }
    void ShowPointInfo(const std::string& text) override { pointInfos.push_back(text); }
    void ShowCompletedScreen() override { completed += 1; }

    std::vector<std::string> texts;
    std::vector<std::pair<std::string, float>> infos;
    std::vector<std::string> pointInfos;
    int completed = 0;
    bool blinking = false;
    bool hidden = false;
    // Starts at -1 so that a counter never set differs from one set to {0, 0}.
    std::pair<int, int> counter{-1, -1};
};
