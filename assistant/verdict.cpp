// SPDX-License-Identifier: GPL-3.0-or-later
#include "assistant/verdict.h"

#include "cards/wording.h"

namespace morva {

namespace {

// A translated template with its parts; lupdate reads each Wording() call with its text.
std::string Fill(const std::string& translated, std::initializer_list<std::string> parts = {}) {
  return Filled(translated, parts);
}

}  // namespace

// The count is only an upper bound here, whatever r.shortest says, so a win becomes AtMost, which
// final() does not count as finished.
Verdict FirstVerdict(const SolveResult& r) {
  switch (r.verdict) {
    case SolveVerdict::Winnable:
      return Verdict{Verdict::Stage::AtMost, r.cardMoves, r.floor};
    case SolveVerdict::Lost:
      return Verdict{Verdict::Stage::Lost};
    case SolveVerdict::Unknown:
      break;
  }
  // An undecided first search keeps the default stage, Searching, so VerdictWords still says that
  // the check is running.
  return Verdict{};
}

Verdict FinalVerdict(const SolveResult& r) {
  switch (r.verdict) {
    case SolveVerdict::Winnable:
      // With the proof complete the floor equals the count, say 45 and 45; otherwise the search's
      // own lower bound is kept, say 45 and 38.
      return Verdict{r.shortest ? Verdict::Stage::Proven : Verdict::Stage::Unproven, r.cardMoves,
                     r.shortest ? r.cardMoves : r.floor};
    case SolveVerdict::Lost:
      return Verdict{Verdict::Stage::Lost};
    case SolveVerdict::Unknown:
      break;
  }
  // Unlike in FirstVerdict, no further search is awaited, so an undecided result becomes Unknown,
  // for which final() is true.
  return Verdict{Verdict::Stage::Unknown};
}

std::string VerdictWords(const Verdict& v, std::int32_t movesMade) {
  const std::string left = std::to_string(v.cardMoves);
  // With 30 moves made and 45 to go, left is "45" and all is "75"; stages that name no number
  // ignore both.
  const std::string all = std::to_string(movesMade + v.cardMoves);
  switch (v.stage) {
    case Verdict::Stage::Searching:
      return Fill(
          Wording("SolverCommands", "Wird geprüft, ob dieses Spiel noch zu gewinnen ist …"));
    case Verdict::Stage::AtMost:
      return Fill(Wording("SolverCommands",
                          "Dieses Spiel ist zu gewinnen: mit noch höchstens %1 Zügen, insgesamt "
                          "höchstens %2."),
                  {left, all}) +
             Fill(Wording("SolverCommands", " Der kürzeste Weg wird noch gesucht …"));
    case Verdict::Stage::Proven:
      // The proof covers the moves from here on; the moves already made may have been more
      // than needed, so only at the deal is it a claim about the whole game.
      return Fill(Wording("SolverCommands",
                          "Dieses Spiel ist zu gewinnen: mit noch %1 Zügen, insgesamt %2."),
                  {left, all}) +
             (movesMade == 0
                  ? Fill(Wording("SolverCommands", " Weniger geht nicht."))
                  : Fill(Wording("SolverCommands", " Von hier aus geht es nicht mit weniger.")));
    case Verdict::Stage::Unproven:
      // A floor of 0 tells the player nothing, so its sentence is dropped. Each Fill numbers its
      // parts afresh: %1 is the count in the first and last sentence but the floor in the middle
      // one.
      return Fill(Wording("SolverCommands",
                          "Dieses Spiel ist zu gewinnen: mit noch %1 Zügen, insgesamt %2."),
                  {left, all}) +
             (v.floor > 0
                  ? Fill(Wording("SolverCommands", " Von hier aus sind es mindestens %1 Züge."),
                         {std::to_string(v.floor)})
                  : std::string()) +
             Fill(Wording(
                      "SolverCommands",
                      " Ob es mit weniger als %1 geht, ließ sich in 10 Sekunden nicht beweisen."),
                  {left});
    case Verdict::Stage::Lost:
      return Fill(Wording("SolverCommands", "Dieses Spiel ist nicht mehr zu gewinnen."));
    // Leaves the switch for the sentence below; without a default label a compiler can warn when a
    // new stage is not handled.
    case Verdict::Stage::Unknown:
      break;
  }
  return Fill(
      Wording("SolverCommands",
              "In 10 Sekunden ließ sich nicht entscheiden, ob dieses Spiel noch zu gewinnen ist."));
}

}  // namespace morva
