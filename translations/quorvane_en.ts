<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Match</name>
    <message numerus="yes">
        <source>SCORE %1 POINTS</source>
        <translation>
            <numerusform>SCORE %1 POINTS</numerusform>
            <numerusform>SCORE %1 POINTS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::HintView</name>
    <message numerus="yes">
        <source>you lead by %n points</source>
        <translation>
            <numerusform>you lead by %n point</numerusform>
            <numerusform>you lead by %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you trail by %n points</source>
        <translation>
            <numerusform>you trail by %n point</numerusform>
            <numerusform>you trail by %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::HoldReview</name>
    <message numerus="yes">
        <source>your %n holds</source>
        <comment>the holds of the match; the review&apos;s count</comment>
        <translation>
            <numerusform>your %n hold</numerusform>
            <numerusform>your %n holds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>together they gave away %1 percent of the chance of winning</source>
        <comment>counted by the holds of the match; %1 a percentage</comment>
        <translation>
            <numerusform>it gave away %1 percent of the chance of winning</numerusform>
            <numerusform>together they gave away %1 percent of the chance of winning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review of the match: %n of %1 were as good as the best; %2.</source>
        <comment>%n the holds as good as the best, %1 &quot;your 5 holds&quot;, %2 what they cost</comment>
        <translation>
            <numerusform>Review of the match: %n of %1 was as good as the best; %2.</numerusform>
            <numerusform>Review of the match: %n of %1 were as good as the best; %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ScoresScreen</name>
    <message numerus="yes">
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <translation>
            <numerusform>You have a New High Score of %1. Type your name then click OK.</numerusform>
            <numerusform>You have a New High Score of %1. Type your name then click OK.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has a New High Score of %2. Type a name then click OK.</source>
        <translation>
            <numerusform>%1 has a New High Score of %2. Type a name then click OK.</numerusform>
            <numerusform>%1 has a New High Score of %2. Type a name then click OK.</numerusform>
        </translation>
    </message>
</context>
</TS>
