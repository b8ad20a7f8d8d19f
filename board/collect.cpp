#include "board/play.h"

namespace morva {

void CollectNow(Game& g) {
  Act(g, g.session.collect());
}

}  // namespace morva
