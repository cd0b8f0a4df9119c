<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English texts with a count, in their singular and plural forms: the
     program's English texts are written with "%n" in the plural, and this
     file gives each its singular. It is loaded in every language, beneath
     the language's own translation. A new text with a count gets its entry
     here by hand, with the source exactly as in the code. -->
<TS version="2.1" language="en_US">
<context>
    <name>PlainWords</name>
    <message numerus="yes">
        <source>The same cause kept %n more security files from being written.</source>
        <translation>
            <numerusform>The same cause kept one more security file from being written.</numerusform>
            <numerusform>The same cause kept %n more security files from being written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TakeBackWords</name>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have, %2 in all; %3 holds %4 of them.</source>
        <translation>
            <numerusform>%n security file in %1 holds transactions that this export does not have, %2 in all; %3 holds %4 of them.</numerusform>
            <numerusform>%n security files in %1 hold transactions that this export does not have, %2 in all; %3 holds %4 of them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have (%2), and are replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</source>
        <translation>
            <numerusform>%n security file in %1 holds transactions that this export does not have (%2), and is replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</numerusform>
            <numerusform>%n security files in %1 hold transactions that this export does not have (%2), and are replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files go back to how they were before it.</source>
        <translation>
            <numerusform>%1 and %n more file go back to how they were before it.</numerusform>
            <numerusform>%1 and %n more files go back to how they were before it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files it created are removed.</source>
        <translation>
            <numerusform>%n file it created is removed.</numerusform>
            <numerusform>%n files it created are removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files changed since the run are left alone.</source>
        <translation>
            <numerusform>%n file changed since the run is left alone.</numerusform>
            <numerusform>%n files changed since the run are left alone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run of %1 at %2 was taken back: %n files are as before it.</source>
        <translation>
            <numerusform>The run of %1 at %2 was taken back: %n file is as before it.</numerusform>
            <numerusform>The run of %1 at %2 was taken back: %n files are as before it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were left alone: %1.</source>
        <translation>
            <numerusform>%n file was left alone: %1.</numerusform>
            <numerusform>%n files were left alone: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the run of %2 at %3 taken back, %n files as before it</source>
        <translation>
            <numerusform>%1: the run of %2 at %3 taken back, %n file as before it</numerusform>
            <numerusform>%1: the run of %2 at %3 taken back, %n files as before it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left alone</source>
        <translation>
            <numerusform>; %n left alone</numerusform>
            <numerusform>; %n left alone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: written anew, %n transactions</source>
        <translation>
            <numerusform>%1: written anew, %n transaction</numerusform>
            <numerusform>%1: written anew, %n transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: replaced, holding %n transactions this export does not have</source>
        <translation>
            <numerusform>%1: replaced, holding %n transaction this export does not have</numerusform>
            <numerusform>%1: replaced, holding %n transactions this export does not have</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: appended, %n transactions</source>
        <translation>
            <numerusform>%1: appended, %n transaction</numerusform>
            <numerusform>%1: appended, %n transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out as already there</source>
        <translation>
            <numerusform>, %n left out as already there</numerusform>
            <numerusform>, %n left out as already there</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunWords</name>
    <message numerus="yes">
        <source>%n transactions already in %1 were left out.</source>
        <translation>
            <numerusform>One transaction already in %1 was left out.</numerusform>
            <numerusform>%n transactions already in %1 were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n security files written into %2</source>
        <translation>
            <numerusform>%1: %n security file written into %2</numerusform>
            <numerusform>%1: %n security files written into %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n security files written into %3; %4 not written: %5</source>
        <translation>
            <numerusform>%1: %2 of %n security file written into %3; %4 not written: %5</numerusform>
            <numerusform>%1: %2 of %n security files written into %3; %4 not written: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n transactions already there left out</source>
        <translation>
            <numerusform>; %n transaction already there left out</numerusform>
            <numerusform>; %n transactions already there left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</source>
        <translation>
            <numerusform>Some of this run&apos;s transactions are already in the security files it appends to: %n transaction in %1 (%2).</numerusform>
            <numerusform>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</source>
        <translation>
            <numerusform>%n transaction is already in the security files it is appended to (%1), and is appended again; --skip-duplicates leaves it out</numerusform>
            <numerusform>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; files that already held every transaction and did not change: %n</source>
        <translation>
            <numerusform>; files that already held every transaction and did not change: %n</numerusform>
            <numerusform>; files that already held every transaction and did not change: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</source>
        <translation>
            <numerusform>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</numerusform>
            <numerusform>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</numerusform>
        </translation>
    </message>
</context>
</TS>
