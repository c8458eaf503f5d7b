// The steps in which the capture announcement is prepared (map/occupation_dialog.cpp), for the
// box itself and its probe.
#pragma once

enum OccupationStep {
  OCCUPATION_STEP_PIECES = 1,  // the strips' sheet read, the country's pieces drawn (the movie
                               // decoder's load begun)
  OCCUPATION_STEP_HEADLINE,    // the headline's lines drawn (the font face loaded)
  OCCUPATION_STEP_PLACE,       // the box centred; the movie opened on it, or the still drawn
  OCCUPATION_STEP_SHOW,        // the box shown, the movie or the still picture started
  OCCUPATION_STEP_COUNT = OCCUPATION_STEP_SHOW
};

// The steps done for the box on show (0 before the first, and without a box).
int OccupationStepsDone();
