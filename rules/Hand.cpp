// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Hand.h"

#include <cassert>

namespace quorvane {

namespace {

// Keeps groupSize/groupFace in descending order of count. Faces arrive from low to high and
// each goes in front of the first group it equals or exceeds, so among equal counts the higher
// face ends up first; a face that fits nowhere (count below the last slot) drops out.
void enterGroup(Hand& hand, int face, int count) {
    for (std::size_t k = 0; k < hand.groupSize.size(); ++k) {
        if (count < hand.groupSize[k])
            continue;
        for (std::size_t j = hand.groupSize.size() - 1; j > k; --j) {
            hand.groupSize[j] = hand.groupSize[j - 1];
            hand.groupFace[j] = hand.groupFace[j - 1];
        }
        hand.groupSize[k] = count;
        hand.groupFace[k] = face;
        return;
    }
}

// Only two straights exist, and five different faces are one exactly when the top is a King
// (Nine..King) or the bottom is a Ten (Ten..Ace); anything else is missing a middle face.
bool isStraight(const Hand& hand) {
    return hand.groupFace[0] == kKing || hand.groupFace[4] == kTen;
}

} // namespace

Hand evaluateHand(const Dice& dice) {
    Hand hand;
    for (const int face : dice) {
        assert(face >= kNine && face <= kAce);
        ++hand.faceCount[face - 1];
    }
    for (int face = kNine; face <= kAce; ++face)
        enterGroup(hand, face, hand.faceCount[face - 1]);

    const auto& size = hand.groupSize;
    const auto& face = hand.groupFace;
    auto& show = hand.showOrder;
    switch (size[0]) {
    case 5:
        hand.category = Category::FiveOfAKind;
        show = {face[0], face[0], face[0], face[0], face[0]};
        break;
    case 4:
        hand.category = Category::FourOfAKind;
        show = {face[0], face[0], face[0], face[0], face[1]};
        break;
    case 3:
        if (size[1] == 2) {
            hand.category = Category::FullHouse;
            show = {face[0], face[0], face[0], face[1], face[1]};
        } else {
            hand.category = Category::ThreeOfAKind;
            show = {face[0], face[0], face[0], face[1], face[2]};
        }
        break;
    case 2:
        if (size[1] == 2) {
            hand.category = Category::TwoPairs;
            show = {face[0], face[0], face[1], face[1], face[2]};
        } else {
            hand.category = Category::OnePair;
            show = {face[0], face[0], face[1], face[2], face[3]};
        }
        break;
    default:
        hand.category = isStraight(hand) ? Category::Straight : Category::AceHigh;
        show = face;
        break;
    }
    return hand;
}

} // namespace quorvane
