/*
 * Plays script lines in order and stops at the first that throws, adding the line and the driver's
 * situation to its error.
 */
#include "support/GameTest.h"

void GameTest::Play(std::initializer_list<std::string_view> lines) {
    Play(std::vector<std::string>(lines.begin(), lines.end()));
}

void GameTest::Play(const std::vector<std::string>& lines) {
    for (const std::string_view line : lines) {
        try {
            driver.RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("{0}\n  {1}\n{2}", line, error.what(), Driver::Situation()));
        }
    }
}
