// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's strategy in one place.
//
// The computer throws once, looks at what it got and, when the user has already thrown this
// round, at the user's hand (points and its first two tie-break faces). It then holds some dice
// and throws the rest, or holds everything and stands. Left alone it keeps whatever made its
// hand: the four, the three, the pairs, the pair; it stands on five of a kind, a full house and a
// straight. When the user's hand already beats it, it gives up the part of its hand that cannot
// win and keeps only dice that could still grow into something better.
//
// The rules look at the hand's category one rule after another. A rule may hand the hand on by
// changing the category it goes by (a beaten full house is played as three of a kind, a beaten
// straight as nothing at all), and a later rule then picks it up.

#include "rules/Strategy.h"

namespace quorvane {

namespace {

class Decision {
public:
    explicit Decision(const Dice& dice) : dice_(dice) {}

    // Holds every die showing this face; face 0 ("none") matches no die.
    void holdFace(int face) {
        for (std::size_t i = 0; i < dice_.size(); ++i)
            if (dice_[i] == face)
                result_.held[i] = true;
    }
    void holdAllAndStand() {
        result_.held.fill(true);
        result_.stands = true;
    }
    HoldDecision result() const { return result_; }

private:
    const Dice& dice_;
    HoldDecision result_;
};

} // namespace

HoldDecision computerHolds(Side opener, const HandValue& user, const HandValue& pcFirst,
                           const Dice& dice) {
    const bool userFirst = opener == Side::First;
    const Category u = user.category;
    const int m1 = user.faces[0];
    const int m2 = user.faces[1];
    const int p1 = pcFirst.faces[0];
    const int p2 = pcFirst.faces[1];
    Category v = pcFirst.category;
    constexpr int none = 0;
    Decision decision(dice);

    // Would the user's hand beat a full house whose three and pair are P1 and P2? The two pairs
    // and one pair rules ask the same question: below a full house the computer does not yet
    // worry about what the user holds.
    const bool userBeatsFullHouse =
        userFirst && (u > Category::FullHouse || (u == Category::FullHouse && m1 > p1) ||
                      (u == Category::FullHouse && m1 == p1 && m2 > p2));

    // 1. Five of a kind stands, unless the user has a higher five of a kind: then only a fresh
    //    throw of all five can still win.
    if (v == Category::FiveOfAKind) {
        const bool beaten = userFirst && u == Category::FiveOfAKind && m1 > p1;
        if (!beaten)
            decision.holdAllAndStand();
    }

    // 2. Four of a kind keeps the four and throws the odd die for a fifth. Beaten by five of a
    //    kind or a higher four, the four is worthless; the odd die is kept only if it is higher
    //    than the user's face, as the seed of a hand that could top it.
    if (v == Category::FourOfAKind) {
        const bool beaten =
            userFirst && (u == Category::FiveOfAKind || (u == Category::FourOfAKind && m1 > p1));
        if (beaten)
            decision.holdFace(p2 > m1 ? p2 : none);
        else
            decision.holdFace(p1);
    }

    // 3. A full house stands unless beaten. Against four of a kind it keeps the three, or failing
    //    that the pair, if it is at least as high as the user's four: more of that face can win.
    //    Against anything else that beats it, it is played as three of a kind (rule 5).
    if (v == Category::FullHouse) {
        if (!userBeatsFullHouse)
            decision.holdAllAndStand();
        else if (u == Category::FourOfAKind)
            decision.holdFace(p1 >= m1 ? p1 : p2 >= m1 ? p2 : none);
        else
            v = Category::ThreeOfAKind;
    }

    // 4. A straight cannot be improved by holding part of it: it stands, also on a straight equal
    //    to the user's, and when beaten it is thrown again whole, as if it were nothing.
    if (v == Category::Straight) {
        const bool beaten =
            userFirst && (u > Category::Straight || (u == Category::Straight && m1 > p1));
        if (beaten)
            v = Category::AceHigh;
        else
            decision.holdAllAndStand();
    }

    // 5. Three of a kind keeps the three and throws for more. Only a higher five of a kind makes
    //    the three useless; then the second face is kept if it reaches the user's face.
    if (v == Category::ThreeOfAKind) {
        const bool beaten = userFirst && u == Category::FiveOfAKind && m1 > p1;
        if (beaten)
            decision.holdFace(p2 >= m1 ? p2 : none);
        else
            decision.holdFace(p1);
    }

    // 6. Two pairs keep both pairs and throw the odd die for a full house. Against a hand better
    //    than a full house only the higher pair is worth keeping, and only if it reaches the
    //    user's face.
    if (v == Category::TwoPairs) {
        if (userBeatsFullHouse) {
            decision.holdFace(p1 >= m1 ? p1 : none);
        } else {
            decision.holdFace(p1);
            decision.holdFace(p2);
        }
    }

    // 7. One pair keeps the pair; against a hand better than a full house only if the pair
    //    reaches the user's face.
    if (v == Category::OnePair) {
        if (userBeatsFullHouse)
            decision.holdFace(p1 >= m1 ? p1 : none);
        else
            decision.holdFace(p1);
    }

    // Ace high has no rule: nothing is worth keeping, the Ace included.
    return decision.result();
}

} // namespace quorvane
