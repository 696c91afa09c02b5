<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Breadcrumb</name>
    <message>
        <source>The path from the root to the page at the top of the picture, each page named by its first key. Click one to show it.</source>
        <translation>Der Weg von der Wurzel zur obersten Seite des Bildes, jede Seite nach ihrem ersten Schlüssel benannt. Klicken Sie eine an, um sie zu zeigen.</translation>
    </message>
    <message>
        <source>Root %1</source>
        <translation>Wurzel %1</translation>
    </message>
    <message>
        <source>Path from the root</source>
        <translation>Pfad von der Wurzel</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Korvel Version %1</source>
        <translation>Korvel Version %1</translation>
    </message>
    <message>
        <source>Builds B-trees with pointers or cursors and draws them.</source>
        <translation>Baut B-Bäume mit Zeigern oder Cursoren und zeichnet sie.</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>Über Korvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xplain</source>
        <translation>&amp;Erklären</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later; its engine libzalt under the MIT licence.</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später; ihr Kern libzalt unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <source>Usage: korvel [FILE...]
       korvel --print FILE
       korvel --print-to PRINTER FILE</source>
        <translation>Aufruf: korvel [DATEI...]
        korvel --print DATEI
        korvel --print-to DRUCKER DATEI</translation>
    </message>
    <message>
        <source>Only one file can be printed at a time.</source>
        <translation>Es kann nur eine Datei auf einmal gedruckt werden.</translation>
    </message>
    <message>
        <source>Name exactly one file to print.</source>
        <translation>Nennen Sie genau eine Datei zum Drucken.</translation>
    </message>
    <message>
        <source>
Builds B-trees and draws them. Each FILE, a BTree file (.btr), opens in a
window of its own; a lesson (.klesson) opens its starting tree and plays
in the Steps panel; without one a new tree is made. When Korvel runs
already on this display, the files open there.

  --print FILE              print FILE on the default printer and end
  --print-to PRINTER FILE   print FILE on PRINTER and end
  --theme light|dark        Qt&apos;s Fusion style, light or dark, instead of
                            the desktop&apos;s look
  --                        what follows are file names, even those
                            starting with -
  --help                    print this text and end
  --version                 print the version and end

Exit status: 0 ended normally, 1 a file could not be opened or printed,
2 a command line that could not be understood.</source>
        <translation>
Baut B-Bäume und zeichnet sie. Jede DATEI, eine BTree-Datei (.btr), öffnet
sich in einem eigenen Fenster; eine Lektion (.klesson) öffnet ihren
Anfangsbaum und läuft in der Schritte-Leiste; ohne Datei entsteht ein neuer
Baum. Läuft Korvel auf diesem Bildschirm bereits, öffnen sich die Dateien dort.

  --print DATEI               DATEI auf dem Standarddrucker drucken und enden
  --print-to DRUCKER DATEI    DATEI auf DRUCKER drucken und enden
  --theme light|dark          Qts Fusion-Stil, hell oder dunkel, statt des
                              Aussehens der Arbeitsumgebung
  --                          was folgt, sind Dateinamen, auch solche,
                              die mit - beginnen
  --help                      diesen Text ausgeben und enden
  --version                   die Version ausgeben und enden

Rückgabewert: 0 normal beendet, 1 eine Datei ließ sich nicht öffnen oder
drucken, 2 eine unverständliche Befehlszeile.</translation>
    </message>
    <message>
        <source>--theme needs light or dark.</source>
        <translation>--theme braucht light oder dark.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>--print-to needs a printer.</source>
        <translation>--print-to braucht einen Drucker.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Cannot open %1.
%2</source>
        <translation>%1 kann nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Cannot save %1.
%2</source>
        <translation>%1 kann nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CExplainDlg</name>
    <message>
        <source>    1. Each page has at most 2*n nodes;
    2. Each page has at least n nodes, except for the root, which may have just 1 node;</source>
        <translation>    1. Jede Seite hat höchstens 2*n Knoten;
    2. Jede Seite hat mindestens n Knoten, außer der Wurzel, die auch nur 1 Knoten haben darf;</translation>
    </message>
    <message>
        <source>    3. Each page is either a leaf, having no descendents, or a nonleaf, having m+1
        descendents, where m is its size ( n ( or 1 for the root ) &lt;= m &lt;= 2*n );
    4. All nonleaf pages are on the same level!</source>
        <translation>    3. Jede Seite ist entweder ein Blatt ohne Nachfolger oder eine innere Seite mit m+1
        Nachfolgern, wobei m ihre Größe ist ( n ( oder 1 für die Wurzel ) &lt;= m &lt;= 2*n );
    4. Alle Blätter liegen auf derselben Ebene!</translation>
    </message>
    <message>
        <source>Explain B-trees</source>
        <translation>B-Bäume erklärt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>	In database programs where most information is stored on disks or tapes, the time penalty for accesing secondary storage can be significantly reduced by the proper choice of data structures. B-trees, introduced by R. Bayer and E. McCreight in 1972, are one such approach.</source>
        <translation>	In Datenbankprogrammen, die die meisten Informationen auf Platten oder Bändern speichern, lässt sich die Zeit für Zugriffe auf den Sekundärspeicher durch die richtige Wahl der Datenstrukturen erheblich verringern. B-Bäume, 1972 von R. Bayer und E. McCreight eingeführt, sind ein solcher Ansatz.</translation>
    </message>
    <message>
        <source>	One important property of B-trees is the size of each node which can be made as large as the size of a block, former refered to as the ORDER of the tree. latter as a PAGE. A B-tree of order n is a multiway search tree with the following properties:</source>
        <translation>	Eine wichtige Eigenschaft von B-Bäumen ist die Größe jedes Knotens, die so groß wie ein Block gewählt werden kann; Ersteres heißt die ORDNUNG des Baums, Letzteres eine SEITE. Ein B-Baum der Ordnung n ist ein Mehrwege-Suchbaum mit folgenden Eigenschaften:</translation>
    </message>
    <message>
        <source>	This program implements B-tree links with pointers and cursors. It has been developed for an educational purpose.</source>
        <translation>	Dieses Programm verknüpft B-Bäume mit Zeigern und mit Cursoren. Es wurde für die Lehre entwickelt.</translation>
    </message>
</context>
<context>
    <name>CHeapDlg</name>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>   The current heap has this number of free pages:</source>
        <translation>   Der aktuelle Seitenspeicher hat so viele freie Seiten:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>&amp;Aktuellen</translation>
    </message>
    <message>
        <source>Canc&amp;el</source>
        <translation>Abbr&amp;echen</translation>
    </message>
    <message>
        <source>   When using cursors, there&apos;s a limit on how many pages the heap can alloc for your tree. If now and later on you&apos;ll use the same heap, the following number doesn&apos;t matter!</source>
        <translation>   Mit Cursoren kann der Seitenspeicher nur eine begrenzte Zahl von Seiten für Ihren Baum anlegen. Wenn Sie jetzt und später denselben Speicher verwenden, spielt die folgende Zahl keine Rolle!</translation>
    </message>
    <message>
        <source>   Should I alloc a new heap of maximum size, use the current heap for the next tree or forget the whole thing ?</source>
        <translation>   Soll ich einen neuen Seitenspeicher größtmöglicher Größe anlegen, den aktuellen für den nächsten Baum verwenden oder das Ganze vergessen?</translation>
    </message>
</context>
<context>
    <name>CKorvelApp</name>
    <message>
        <source>There is no printer named %1.</source>
        <translation>Es gibt keinen Drucker namens %1.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Es gibt keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>BTree Files (*.btr)</source>
        <translation>BTree-Dateien (*.btr)</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CKorvelDoc</name>
    <message>
        <source>The page heap has no room for this key: it was not inserted.</source>
        <translation>Der Seitenspeicher hat keinen Platz für diesen Schlüssel: Er wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>The page heap ran out of room: %1 of the keys drawn were not inserted.</source>
        <translation>Der Seitenspeicher ist voll: %1 der gezogenen Schlüssel wurden nicht eingefügt.</translation>
    </message>
    <message>
        <source>This tree is locked: unlock it to insert or extract keys.</source>
        <translation>Dieser Baum ist gesperrt: Entsperren Sie ihn, um Schlüssel einzufügen oder zu entfernen.</translation>
    </message>
    <message>
        <source>The page heap has no room to build the tree as it was then: it stays as it is.</source>
        <translation>Der Seitenspeicher hat keinen Platz, um den Baum wie damals aufzubauen: Er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Not enough memory to build the tree as it was then: it stays as it is.</source>
        <translation>Nicht genug Speicher, um den Baum wie damals aufzubauen: Er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Memory ran out while the tree was being built again: the tree holds its keys, but its history is gone.</source>
        <translation>Beim Neuaufbau des Baums ging der Speicher aus: Der Baum behält seine Schlüssel, aber sein Verlauf ist verloren.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>The page heap has no room for all the keys of this tree.
Its %1 keys need at least %2 cells; the heap had %3 free.</source>
        <translation>Der Seitenspeicher hat keinen Platz für alle Schlüssel dieses Baums.
Seine %1 Schlüssel brauchen mindestens %2 Zellen; der Speicher hatte %3 frei.</translation>
    </message>
    <message>
        <source>A new page heap of %1 cells cannot hold the %2 keys of this tree: the file would not open again.
Save it anyway?</source>
        <translation>Ein neuer Seitenspeicher mit %1 Zellen kann die %2 Schlüssel dieses Baums nicht fassen: Die Datei ließe sich nicht wieder öffnen.
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The file is longer than the %1 keys it announces: it is damaged.</source>
        <translation>Die Datei ist länger als die %1 Schlüssel, die sie ankündigt: Sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The page heap has no room for a copy of this tree.</source>
        <translation>Der Seitenspeicher hat keinen Platz für eine Kopie dieses Baums.</translation>
    </message>
    <message>
        <source>A %1 needs a %2 of at least %3.</source>
        <translation>Ein %1 braucht als %2 mindestens %3.</translation>
    </message>
    <message>
        <source>Atention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Requested node doesn&apos;t exist: u wanna insert it?</source>
        <translation>Der gesuchte Knoten existiert nicht: Willst du ihn einfügen?</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genug Speicher!</translation>
    </message>
    <message>
        <source>Requested node already exists!</source>
        <translation>Der Knoten existiert bereits!</translation>
    </message>
    <message>
        <source>Requested node exists: u wanna see it as the root ?</source>
        <translation>Der gesuchte Knoten existiert: Willst du ihn als Wurzel sehen?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Un&amp;lock	Tab</source>
        <translation>Ent&amp;sperren	Tab</translation>
    </message>
    <message>
        <source>&amp;Lock	Tab</source>
        <translation>&amp;Sperren	Tab</translation>
    </message>
    <message>
        <source>This tree is now locked!</source>
        <translation>Dieser Baum ist jetzt gesperrt!</translation>
    </message>
    <message>
        <source>Password missmatch!</source>
        <translation>Das Passwort stimmt nicht!</translation>
    </message>
    <message>
        <source>Buff</source>
        <translation>Pech</translation>
    </message>
</context>
<context>
    <name>CKorvelView</name>
    <message>
        <source>%1 (separator: a copy of a key)</source>
        <translation>%1 (Trennschlüssel: eine Kopie eines Schlüssels)</translation>
    </message>
    <message>
        <source>The tree holds no keys: there is no picture to export.</source>
        <translation>Der Baum enthält keine Schlüssel: Es gibt kein Bild zu exportieren.</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Export the whole tree, from its root, with every level?

Yes: the whole tree.
No: the picture as this window shows it.</source>
        <translation>Den ganzen Baum ab der Wurzel mit allen Ebenen exportieren?

Ja: der ganze Baum.
Nein: das Bild, wie dieses Fenster es zeigt.</translation>
    </message>
    <message>
        <source>Exporting picture…</source>
        <translation>Bild wird exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Picture cancelled: no file written.</source>
        <translation>Bildexport abgebrochen: keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The tree cannot be laid out now.</source>
        <translation>Der Baum kann jetzt nicht angeordnet werden.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 — %2, %3, %4 keys</source>
        <translation>%1 — %2, %3, %4 Schlüssel</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursoren</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>%1 — page %2 of %3</source>
        <translation>%1 — Seite %2 von %3</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Black on white</source>
        <translation>Schwarz auf Weiß</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Übersichtskarte</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
    <message>
        <source>BTree Demo</source>
        <translation>B-Baum-Demo</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>CPositiveDlg</name>
    <message>
        <source>Positive number</source>
        <translation>Positive Zahl</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>CPropertiesDlg</name>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Implementation used:</source>
        <translation>Verwendete Implementierung:</translation>
    </message>
    <message>
        <source>Order (smallest page):</source>
        <translation>Ordnung (kleinste Seite):</translation>
    </message>
    <message>
        <source>Nodes&apos; type:</source>
        <translation>Typ der Knoten:</translation>
    </message>
    <message>
        <source>Number of levels:</source>
        <translation>Anzahl der Ebenen:</translation>
    </message>
    <message>
        <source>Number of nodes:</source>
        <translation>Anzahl der Knoten:</translation>
    </message>
    <message>
        <source>Number of pages:</source>
        <translation>Anzahl der Seiten:</translation>
    </message>
    <message>
        <source>Cache Hit Rate:</source>
        <translation>Cache-Trefferquote:</translation>
    </message>
    <message>
        <source>Memory usage ( % ):</source>
        <translation>Speicherauslastung ( % ):</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursoren</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
</context>
<context>
    <name>CRandomDlg</name>
    <message>
        <source>After this enter min &amp; MAX</source>
        <translation>Danach min &amp; MAX eingeben</translation>
    </message>
    <message>
        <source>No of random nodes</source>
        <translation>Anzahl zufälliger Knoten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t set limits</source>
        <translation>Kei&amp;ne Grenzen setzen</translation>
    </message>
    <message>
        <source>Set and &amp;leave&apos;em</source>
        <translation>Setzen und &amp;lassen</translation>
    </message>
    <message>
        <source>Set and &amp;erase&apos;em</source>
        <translation>Setzen und &amp;löschen</translation>
    </message>
</context>
<context>
    <name>CStatisticDlg</name>
    <message>
        <source>Inserts</source>
        <translation>Einfügungen</translation>
    </message>
    <message>
        <source>Extracts</source>
        <translation>Entnahmen</translation>
    </message>
    <message>
        <source>Hit Searches</source>
        <translation>Erfolgreiche Suchen</translation>
    </message>
    <message>
        <source>Missed Searches</source>
        <translation>Erfolglose Suchen</translation>
    </message>
    <message>
        <source>Splits</source>
        <translation>Teilungen</translation>
    </message>
    <message>
        <source>Merges</source>
        <translation>Verschmelzungen</translation>
    </message>
    <message>
        <source>Left Borrows</source>
        <translation>Ausleihen links</translation>
    </message>
    <message>
        <source>Right Borrows</source>
        <translation>Ausleihen rechts</translation>
    </message>
    <message>
        <source>Insert usage</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Extract usage</source>
        <translation>Entnehmen</translation>
    </message>
    <message>
        <source>Search usage</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursoren</translation>
    </message>
    <message>
        <source>Iterations</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>  Big     *    Small</source>
        <translation>  Groß    *    Klein</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;topp</translation>
    </message>
</context>
<context>
    <name>CompareDlg</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare the tree with a twin holding the same keys in:</source>
        <translation>Den Baum mit einem Zwilling derselben Schlüssel vergleichen, in:</translation>
    </message>
</context>
<context>
    <name>DisplayFeaturesWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Mitte</translation>
    </message>
    <message>
        <source>&amp;Natural</source>
        <translation>&amp;Natürlich</translation>
    </message>
    <message>
        <source>L&amp;evels:</source>
        <translation>&amp;Ebenen:</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>On &amp;demand</source>
        <translation>Auf &amp;Wunsch</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Senkrecht</translation>
    </message>
    <message>
        <source>Rec&amp;tangle</source>
        <translation>Rech&amp;teck</translation>
    </message>
    <message>
        <source>Ell&amp;ipsis</source>
        <translation>Ell&amp;ipse</translation>
    </message>
    <message>
        <source>Node box</source>
        <translation>Knotenfeld</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Page frame</source>
        <translation>Seitenrahmen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Display features</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Pa&amp;ges:</source>
        <translation>&amp;Seiten:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Se&amp;paration Line</source>
        <translation>&amp;Trennlinie</translation>
    </message>
    <message>
        <source>Distance between</source>
        <translation>Abstand zwischen</translation>
    </message>
</context>
<context>
    <name>HandbookWindow</name>
    <message>
        <source>Korvel Handbook</source>
        <translation>Korvel-Handbuch</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>%1 - Korvel Handbook</source>
        <translation>%1 - Korvel-Handbuch</translation>
    </message>
</context>
<context>
    <name>HistoryDock</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Replay Film</source>
        <translation>Film &amp;wiederholen</translation>
    </message>
    <message>
        <source>Double-click a line to undo or redo every step up to it</source>
        <translation>Doppelklick auf eine Zeile macht jeden Schritt bis zu ihr rückgängig oder wiederholt ihn</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Show the chosen step happen again in the Steps panel</source>
        <translation>Den gewählten Schritt in der Schritte-Leiste noch einmal zeigen</translation>
    </message>
    <message>
        <source>Steps &amp;kept:</source>
        <translation>&amp;Behaltene Schritte:</translation>
    </message>
    <message>
        <source>Each tree keeps at least its last %1 steps. Older steps are dropped a block at a time, so up to %2 more may stay; closing a document drops its history.</source>
        <translation>Jeder Baum behält mindestens seine letzten %1 Schritte. Ältere Schritte werden blockweise verworfen, daher können bis zu %2 mehr bleiben; wer ein Dokument schließt, verwirft seinen Verlauf.</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>keys %1</source>
        <translation>Schlüssel %1</translation>
    </message>
    <message>
        <source>pages %1</source>
        <translation>Seiten %1</translation>
    </message>
    <message>
        <source>levels %1</source>
        <translation>Ebenen %1</translation>
    </message>
    <message>
        <source>History of the tree</source>
        <translation>Verlauf des Baums</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Ebenen</translation>
    </message>
</context>
<context>
    <name>Minimap</name>
    <message>
        <source>The whole tree, a row per level; the outline marks the part the window shows. Click a page to show it.</source>
        <translation>Der ganze Baum, eine Zeile je Ebene; der Rahmen markiert den Teil, den das Fenster zeigt. Klicken Sie eine Seite an, um sie zu zeigen.</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Übersichtskarte</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>The tree is empty.</source>
        <translation>Der Baum ist leer.</translation>
    </message>
    <message>
        <source>Page %1 of level %2: %3.</source>
        <translation>Seite %1 der Ebene %2: %3.</translation>
    </message>
    <message>
        <source> The root.</source>
        <translation> Die Wurzel.</translation>
    </message>
    <message>
        <source> Parent: %1.</source>
        <translation> Elternseite: %1.</translation>
    </message>
    <message>
        <source> Found: %1.</source>
        <translation> Gefunden: %1.</translation>
    </message>
</context>
<context>
    <name>PrintUnattended</name>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>Der Drucker %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No new page heap can be prepared: all %1 heaps are in use.
Use the current heap, or close some cursor trees first.</source>
        <translation>Es kann kein neuer Seitenspeicher angelegt werden: Alle %1 Speicher sind belegt.
Verwenden Sie den aktuellen Speicher oder schließen Sie zuerst einige Cursor-Bäume.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>StatisticRun</name>
    <message>
        <source>The benchmark could not start its thread: %1</source>
        <translation>Der Leistungstest konnte seinen Thread nicht starten: %1</translation>
    </message>
    <message>
        <source>The page heap has no room for all the keys of %1: %2 of them could not be put back.</source>
        <translation>Der Seitenspeicher hat keinen Platz für alle Schlüssel von %1: %2 davon konnten nicht zurückgelegt werden.</translation>
    </message>
</context>
<context>
    <name>TreePainter</name>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>separator (a copy of a key)</source>
        <translation>Trennschlüssel (eine Kopie eines Schlüssels)</translation>
    </message>
    <message>
        <source>next leaf</source>
        <translation>nächstes Blatt</translation>
    </message>
</context>
<context>
    <name>TreeTypeWindow</name>
    <message>
        <source>B Tree Type</source>
        <translation>Art des B-Baums</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Implementation used</source>
        <translation>Verwendete Implementierung</translation>
    </message>
    <message>
        <source>&amp;Cursors</source>
        <translation>&amp;Cursoren</translation>
    </message>
    <message>
        <source>&amp;Pointers</source>
        <translation>&amp;Zeiger</translation>
    </message>
    <message>
        <source>Node type</source>
        <translation>Knotentyp</translation>
    </message>
    <message>
        <source> &amp;Order</source>
        <translation> &amp;Ordnung</translation>
    </message>
    <message>
        <source>Canc&amp;el</source>
        <translation>Abbr&amp;echen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>TwinFrame</name>
    <message>
        <source>Click to give your commands to this tree (Alt+1, Alt+2)</source>
        <translation>Klicken, um die Befehle an diesen Baum zu geben (Alt+1, Alt+2)</translation>
    </message>
    <message>
        <source>Brea&amp;k Link</source>
        <translation>Verbindung &amp;trennen</translation>
    </message>
    <message>
        <source>Ends the comparison: each tree goes on in a window of its own</source>
        <translation>Beendet den Vergleich: jeder Baum geht in einem eigenen Fenster weiter</translation>
    </message>
    <message>
        <source>Compare: %1 | %2[*]</source>
        <translation>Vergleich: %1 | %2[*]</translation>
    </message>
</context>
<context>
    <name>cmd</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>E&amp;xercise</source>
        <translation>&amp;Übung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Btree</source>
        <translation>B-Bau&amp;m</translation>
    </message>
    <message>
        <source>&amp;Walk</source>
        <translation>&amp;Gehen</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Ordnung %1</translation>
    </message>
    <message>
        <source>Nodes %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>Pages %1</source>
        <translation>Seiten %1</translation>
    </message>
    <message>
        <source>Levels %1</source>
        <translation>Ebenen %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Öffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Lesson...</source>
        <translation>&amp;Lektion öffnen...</translation>
    </message>
    <message>
        <source>Opens a lesson and plays it in the Steps panel</source>
        <translation>Öffnet eine Lektion und spielt sie in der Schritte-Leiste ab</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Das aktive Dokument schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Takes the last step on the tree back</source>
        <translation>Nimmt den letzten Schritt am Baum zurück</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Strg+Y</translation>
    </message>
    <message>
        <source>Does the step taken back again</source>
        <translation>Führt den zurückgenommenen Schritt erneut aus</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>Shows what was done to the tree, step by step</source>
        <translation>Zeigt Schritt für Schritt, was mit dem Baum geschah</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export Pic&amp;ture...</source>
        <translation>&amp;Bild exportieren...</translation>
    </message>
    <message>
        <source>Saves the picture as a PNG, SVG or PDF file</source>
        <translation>Speichert das Bild als PNG-, SVG- oder PDF-Datei</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste umschalten</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste umschalten</translation>
    </message>
    <message>
        <source>&amp;Minimap</source>
        <translation>Ü&amp;bersichtskarte</translation>
    </message>
    <message>
        <source>Show or hide the overview of the whole tree</source>
        <translation>Die Übersicht über den ganzen Baum zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Übersichtskarte</translation>
    </message>
    <message>
        <source>&amp;Heap Map</source>
        <translation>S&amp;peicherkarte</translation>
    </message>
    <message>
        <source>Show or hide the cells of the page heaps</source>
        <translation>Die Zellen der Seitenspeicher zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Heap Map</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>&amp;Insert	+</source>
        <translation>&amp;Einfügen	+</translation>
    </message>
    <message>
        <source>Inserts nodes in the tree</source>
        <translation>Fügt Knoten in den Baum ein</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Extract	-</source>
        <translation>E&amp;ntnehmen	-</translation>
    </message>
    <message>
        <source>Extracts nodes out of the tree</source>
        <translation>Entnimmt Knoten aus dem Baum</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Entnehmen</translation>
    </message>
    <message>
        <source>&amp;Search	*</source>
        <translation>&amp;Suchen	*</translation>
    </message>
    <message>
        <source>Looks for a node in the tree</source>
        <translation>Sucht einen Knoten im Baum</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Remember your mam &amp; dad?</source>
        <translation>Erinnerst du dich an Mama &amp; Papa?</translation>
    </message>
    <message>
        <source>Up level</source>
        <translation>Eine Ebene hoch</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>Hey! There&apos;s your first kid!</source>
        <translation>He! Da ist dein erstes Kind!</translation>
    </message>
    <message>
        <source>Down level</source>
        <translation>Eine Ebene runter</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Your elder sister</source>
        <translation>Deine ältere Schwester</translation>
    </message>
    <message>
        <source>Left Page</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Your older brother</source>
        <translation>Dein älterer Bruder</translation>
    </message>
    <message>
        <source>Right Page</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Turns ON/OFF permission to operate on the tree</source>
        <translation>Schaltet die Erlaubnis, am Baum zu arbeiten, EIN/AUS</translation>
    </message>
    <message>
        <source>(Un)Lock</source>
        <translation>(Ent)Sperren</translation>
    </message>
    <message>
        <source>S&amp;tatistic	/</source>
        <translation>S&amp;tatistik	/</translation>
    </message>
    <message>
        <source>Lets u see a statistic</source>
        <translation>Zeigt dir eine Statistik</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>E&amp;xperiment…</source>
        <translation>E&amp;xperiment…</translation>
    </message>
    <message>
        <source>Measures how height, fill and cost grow with the number of keys</source>
        <translation>Misst, wie Höhe, Füllung und Kosten mit der Zahl der Schlüssel wachsen</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>&amp;Properties	\</source>
        <translation>&amp;Eigenschaften	\</translation>
    </message>
    <message>
        <source>A short view of the tree properties</source>
        <translation>Ein kurzer Blick auf die Eigenschaften des Baums</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Vergrößern	Strg++</translation>
    </message>
    <message>
        <source>Increases the size of a node box</source>
        <translation>Vergrößert das Feld eines Knotens</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Strg+-</translation>
    </message>
    <message>
        <source>Decreases the size of a node box</source>
        <translation>Verkleinert das Feld eines Knotens</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit	Ctrl+*</source>
        <translation>&amp;Einpassen	Strg+*</translation>
    </message>
    <message>
        <source>Tries to grep the whole tree in the window</source>
        <translation>Versucht, den ganzen Baum ins Fenster zu fassen</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fit to &amp;Window	Ctrl+0</source>
        <translation>An &amp;Fenster anpassen	Strg+0</translation>
    </message>
    <message>
        <source>Fits the whole picture into the window, keys still readable</source>
        <translation>Passt das ganze Bild ins Fenster, die Schlüssel bleiben lesbar</translation>
    </message>
    <message>
        <source>Fit to Window (Ctrl+0)</source>
        <translation>An Fenster anpassen (Strg+0)</translation>
    </message>
    <message>
        <source>Ro&amp;tate by 90°	Ctrl+R</source>
        <translation>Um 90° &amp;drehen	Strg+R</translation>
    </message>
    <message>
        <source>Vertical(justice)/Horizontal(love) orientation</source>
        <translation>Senkrechte (Gerechtigkeit)/Waagerechte (Liebe) Ausrichtung</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>&amp;Root	Enter</source>
        <translation>&amp;Wurzel	Eingabe</translation>
    </message>
    <message>
        <source>Grand grand... parent</source>
        <translation>Ur-ur-... Eltern</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Re&amp;draw	Esc</source>
        <translation>Neu &amp;zeichnen	Esc</translation>
    </message>
    <message>
        <source>Is the tree dirty?</source>
        <translation>Ist der Baum schmutzig?</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Customize	Ctrl+/</source>
        <translation>&amp;Anpassen	Strg+/</translation>
    </message>
    <message>
        <source>U can configurate display features</source>
        <translation>Hier stellst du die Darstellung ein</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Ein weiteres Fenster für das aktive Dokument öffnen</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenster überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Fenster nebeneinander, ohne Überlappung anordnen</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fenster nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Predict Mode</source>
        <translation>&amp;Vorhersagemodus</translation>
    </message>
    <message>
        <source>Asks what each Insert or Extract will do before its film plays</source>
        <translation>Fragt vor jedem Film, was ein Einfügen oder Entnehmen tun wird</translation>
    </message>
    <message>
        <source>Predict Mode</source>
        <translation>Vorhersagemodus</translation>
    </message>
    <message>
        <source>Find the &amp;Fault…</source>
        <translation>&amp;Finde den Fehler…</translation>
    </message>
    <message>
        <source>Draws a tree that breaks one rule: find the page and the rule</source>
        <translation>Zeichnet einen Baum, der eine Regel verletzt: Finden Sie die Seite und die Regel</translation>
    </message>
    <message>
        <source>Find the Fault</source>
        <translation>Finde den Fehler</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punktestand</translation>
    </message>
    <message>
        <source>Shows or hides how many of your answers were right</source>
        <translation>Zeigt oder verbirgt, wie viele Ihrer Antworten richtig waren</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Korvel &amp;Handbook	F1</source>
        <translation>Korvel-&amp;Handbuch	F1</translation>
    </message>
    <message>
        <source>Opens the handbook: every command, the two stores, playback and the exercises</source>
        <translation>Öffnet das Handbuch: alle Befehle, die beiden Speicher, die Wiedergabe und die Übungen</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Korvel...</source>
        <translation>&amp;Über Korvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Play each Insert, Extract and Search step by step in the Steps panel</source>
        <translation>Jedes Einfügen, Entnehmen und Suchen Schritt für Schritt in der Schritte-Leiste abspielen</translation>
    </message>
    <message>
        <source>Show or hide the Steps panel</source>
        <translation>Die Schritte-Leiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Play or pause the steps</source>
        <translation>Die Schritte abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Go to the first step</source>
        <translation>Zum ersten Schritt</translation>
    </message>
    <message>
        <source>Show the end at once</source>
        <translation>Sofort das Ende zeigen</translation>
    </message>
    <message>
        <source>Go one step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Go one step forward</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <source>Go to the previous operation of the run</source>
        <translation>Zur vorigen Operation des Laufs</translation>
    </message>
    <message>
        <source>Go to the next operation of the run</source>
        <translation>Zur nächsten Operation des Laufs</translation>
    </message>
    <message>
        <source>Saves the film shown as a GIF animation, a PDF handout or SVG frames</source>
        <translation>Speichert den gezeigten Film als GIF-Animation, PDF-Handzettel oder SVG-Bilder</translation>
    </message>
    <message>
        <source>Export Film</source>
        <translation>Film exportieren</translation>
    </message>
    <message>
        <source>Plays the lesson&apos;s next operation, and on from there to its next pause</source>
        <translation>Spielt die nächste Operation der Lektion und von dort weiter bis zur nächsten Pause</translation>
    </message>
    <message>
        <source>Goes back to the lesson&apos;s operation before</source>
        <translation>Geht zur vorigen Operation der Lektion zurück</translation>
    </message>
    <message>
        <source>Ends the lesson; its windows stay</source>
        <translation>Beendet die Lektion; ihre Fenster bleiben</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Zum nächsten Fensterbereich wechseln</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Zum vorigen Fensterbereich zurück</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Voriger Bereich</translation>
    </message>
    <message>
        <source>Degree %1</source>
        <translation>Grad %1</translation>
    </message>
    <message>
        <source>B+ order %1</source>
        <translation>B+-Ordnung %1</translation>
    </message>
    <message>
        <source>&amp;Compare…</source>
        <translation>&amp;Vergleichen…</translation>
    </message>
    <message>
        <source>Opens a twin of the tree in another store or form: every key command goes to both</source>
        <translation>Öffnet einen Zwilling des Baums in einem anderen Speicher oder einer anderen Form: jeder Schlüsselbefehl geht an beide</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Play &amp;Operations</source>
        <translation>&amp;Operationen abspielen</translation>
    </message>
    <message>
        <source>Ste&amp;ps</source>
        <translation>Sc&amp;hritte</translation>
    </message>
    <message>
        <source>&amp;Presentation	F11</source>
        <translation>Präsentat&amp;ion	F11</translation>
    </message>
    <message>
        <source>Full screen for a class: only the picture and the Steps panel, large keys and captions (F11 again to leave)</source>
        <translation>Vollbild für eine Klasse: nur das Bild und das Schritte-Fenster, große Schlüssel und Beschriftungen (F11 noch einmal zum Verlassen)</translation>
    </message>
    <message>
        <source>&amp;Play/Pause	Space</source>
        <translation>&amp;Abspielen/Pause	Leertaste</translation>
    </message>
    <message>
        <source>F&amp;irst Step	Home</source>
        <translation>&amp;Erster Schritt	Pos1</translation>
    </message>
    <message>
        <source>&amp;Last Step	End</source>
        <translation>&amp;Letzter Schritt	Ende</translation>
    </message>
    <message>
        <source>Step &amp;Back	Page Up</source>
        <translation>Schritt &amp;zurück	Bild auf</translation>
    </message>
    <message>
        <source>Step &amp;Forward	Page Down</source>
        <translation>Schritt &amp;vorwärts	Bild ab</translation>
    </message>
    <message>
        <source>P&amp;revious Operation	Ctrl+Left</source>
        <translation>Vor&amp;ige Operation	Strg+Links</translation>
    </message>
    <message>
        <source>&amp;Next Operation	Ctrl+Right</source>
        <translation>&amp;Nächste Operation	Strg+Rechts</translation>
    </message>
    <message>
        <source>Fast&amp;er	]</source>
        <translation>&amp;Schneller	]</translation>
    </message>
    <message>
        <source>&amp;Slower	[</source>
        <translation>Lan&amp;gsamer	[</translation>
    </message>
    <message>
        <source>E&amp;xport Film…	Ctrl+E</source>
        <translation>&amp;Film exportieren…	Strg+E</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Zum nächsten Dokumentfenster wechseln</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Switch back to the previous document window</source>
        <translation>Zum vorigen Dokumentfenster zurückwechseln</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Voriges Fenster</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Play the steps faster</source>
        <translation>Die Schritte schneller abspielen</translation>
    </message>
    <message>
        <source>Play the steps slower</source>
        <translation>Die Schritte langsamer abspielen</translation>
    </message>
</context>
<context>
    <name>exercise</name>
    <message>
        <source>From the root down, %1 takes the child between the keys around it, until it reaches %2, where it belongs.</source>
        <translation>Von der Wurzel abwärts nimmt %1 jeweils das Kind zwischen den Schlüsseln um es herum, bis es %2 erreicht, wo es hingehört.</translation>
    </message>
    <message>
        <source>The leaf holds %1 %2: with %3 it holds %4, and a page may hold 2n = %5. Nothing splits.</source>
        <translation>Das Blatt enthält %1 %2: Mit %3 enthält es %4, und eine Seite darf 2n = %5 enthalten. Nichts wird geteilt.</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>The leaf is full (2n = %1 keys), but a neighbour has room: the Cursors store moves a key through the parent into it instead of splitting.</source>
        <translation>Das Blatt ist voll (2n = %1 Schlüssel), aber eine Nachbarseite hat Platz: Der Cursor-Speicher verschiebt einen Schlüssel über die Elternseite dorthin, statt zu teilen.</translation>
    </message>
    <message>
        <source>The leaf already holds 2n = %1 keys: with %2 it holds %3, one too many, so it splits in two.</source>
        <translation>Das Blatt enthält schon 2n = %1 Schlüssel: Mit %2 enthält es %3, einen zu viel, also wird es in zwei geteilt.</translation>
    </message>
    <message>
        <source> The key moving up overfills the parent too: %1 pages split.</source>
        <translation> Der aufsteigende Schlüssel überfüllt auch die Elternseite: %1 Seiten werden geteilt.</translation>
    </message>
    <message>
        <source>The overfull leaf holds %1: the middle key, %2, goes up to the parent; the keys left of it stay, those right of it make a new page.</source>
        <translation>Das überfüllte Blatt enthält %1: Der mittlere Schlüssel, %2, steigt in die Elternseite auf; die Schlüssel links davon bleiben, die rechts davon bilden eine neue Seite.</translation>
    </message>
    <message>
        <source>%1 is in a leaf, so it is simply taken out.</source>
        <translation>%1 liegt in einem Blatt und wird einfach herausgenommen.</translation>
    </message>
    <message>
        <source>%1 is in an inner page. Its predecessor %2, the greatest key left of it, comes up from a leaf to take its place.</source>
        <translation>%1 liegt in einer inneren Seite. Sein Vorgänger %2, der größte Schlüssel links davon, kommt aus einem Blatt herauf und nimmt seinen Platz ein.</translation>
    </message>
    <message>
        <source>The leaf is the root, which may hold as few as one key: nothing to repair.</source>
        <translation>Das Blatt ist die Wurzel, die auch nur einen Schlüssel enthalten darf: Nichts zu reparieren.</translation>
    </message>
    <message>
        <source>The leaf keeps %1 %2, </source>
        <translation>Das Blatt behält %1 %2, </translation>
    </message>
    <message>
        <source>fewer than n = %1. </source>
        <translation>weniger als n = %1. </translation>
    </message>
    <message>
        <source>Its left neighbour has a key to spare: that key goes up and the separator comes down into the leaf.</source>
        <translation>Seine linke Nachbarseite kann einen Schlüssel entbehren (Ausleihe): Dieser Schlüssel steigt auf und der Trennschlüssel steigt ins Blatt ab.</translation>
    </message>
    <message>
        <source>Its left neighbour has none to spare, or there is none; its right neighbour has: that key goes up and the separator comes down into the leaf.</source>
        <translation>Seine linke Nachbarseite kann keinen entbehren oder fehlt; seine rechte kann es: Dieser Schlüssel steigt auf und der Trennschlüssel steigt ins Blatt ab.</translation>
    </message>
    <message>
        <source>No neighbour has a key to spare: the leaf and a neighbour become one page, the separator coming down between them.</source>
        <translation>Keine Nachbarseite kann einen Schlüssel entbehren: Das Blatt und eine Nachbarseite verschmelzen zu einer Seite, der Trennschlüssel steigt zwischen sie ab.</translation>
    </message>
    <message>
        <source>at least n = %1: nothing to repair.</source>
        <translation>mindestens n = %1: Nichts zu reparieren.</translation>
    </message>
    <message>
        <source> Full pages on the way split before the descent enters them, so the key goes into that leaf or into one of its halves.</source>
        <translation> Volle Seiten auf dem Weg werden geteilt, bevor der Abstieg sie betritt, also kommt der Schlüssel in dieses Blatt oder in eine seiner Hälften.</translation>
    </message>
    <message>
        <source>No page on the way from the root to the leaf holds 2t-1 = %1 keys: none is full, so nothing splits and %2 goes into its leaf.</source>
        <translation>Keine Seite auf dem Weg von der Wurzel zum Blatt enthält 2t-1 = %1 Schlüssel: Keine ist voll, also wird nichts geteilt und %2 kommt in sein Blatt.</translation>
    </message>
    <message>
        <source>A page on the way down holds 2t-1 = %1 keys, as many as a page may: it is split before the descent enters it, even if the key would not overfill it.</source>
        <translation>Eine Seite auf dem Weg nach unten enthält 2t-1 = %1 Schlüssel, so viele, wie eine Seite darf: Sie wird geteilt, bevor der Abstieg sie betritt, auch wenn der Schlüssel sie nicht überfüllen würde.</translation>
    </message>
    <message>
        <source> %1 full pages lie on the way: each splits in turn.</source>
        <translation> %1 volle Seiten liegen auf dem Weg: Jede wird der Reihe nach geteilt.</translation>
    </message>
    <message>
        <source>Going down from the root towards %1, %2 is the first page that holds 2t-1 = %3 keys: it splits before the descent enters it, its middle key moving up to its parent%4.</source>
        <translation>Auf dem Weg von der Wurzel hinab zu %1 ist %2 die erste Seite mit 2t-1 = %3 Schlüsseln: Sie wird geteilt, bevor der Abstieg sie betritt, und ihr mittlerer Schlüssel steigt in ihre Elternseite auf%4.</translation>
    </message>
    <message>
        <source>, a new root</source>
        <translation>, eine neue Wurzel</translation>
    </message>
    <message>
        <source>The leaf is full before %1 goes in: it holds %2. Its middle key, %3, moves up to the parent; the keys left of it stay, those right of it make a new page, and only then does %1 go into one of the halves.</source>
        <translation>Das Blatt ist voll, bevor %1 hineinkommt: Es enthält %2. Sein mittlerer Schlüssel, %3, steigt in die Elternseite auf; die Schlüssel links davon bleiben, die rechts davon bilden eine neue Seite, und erst dann kommt %1 in eine der Hälften.</translation>
    </message>
    <message>
        <source>%1 is in a leaf: the descent reaches it and takes it out there.</source>
        <translation>%1 liegt in einem Blatt: Der Abstieg erreicht es und nimmt es dort heraus.</translation>
    </message>
    <message>
        <source>%1 is in an inner page. The child left of it holds t keys or more, so its predecessor %2 takes its place.</source>
        <translation>%1 liegt in einer inneren Seite. Das Kind links davon enthält t oder mehr Schlüssel, also nimmt sein Vorgänger %2 seinen Platz ein.</translation>
    </message>
    <message>
        <source>%1 is in an inner page. The child right of it holds t keys or more, so its successor %2 takes its place.</source>
        <translation>%1 liegt in einer inneren Seite. Das Kind rechts davon enthält t oder mehr Schlüssel, also nimmt sein Nachfolger %2 seinen Platz ein.</translation>
    </message>
    <message>
        <source>%1 is in an inner page whose children around it hold t-1 = %2 each: they merge, %1 coming down into the merged page, and it is taken out further down.</source>
        <translation>%1 liegt in einer inneren Seite, deren Kinder um es herum je t-1 = %2 enthalten: Sie verschmelzen, %1 steigt in die verschmolzene Seite ab und wird weiter unten herausgenommen.</translation>
    </message>
    <message>
        <source>No child the descent enters holds as few as t-1 = %1: each can give up a key, so nothing is topped up.</source>
        <translation>Kein Kind, das der Abstieg betritt, enthält nur t-1 = %1: Jedes kann einen Schlüssel abgeben, also wird nichts aufgefüllt.</translation>
    </message>
    <message>
        <source>A child on the way down holds t-1 = %1, the fewest a page may hold: before the descent enters it, it %2.</source>
        <translation>Ein Kind auf dem Weg nach unten enthält t-1 = %1, die Mindestzahl einer Seite: Bevor der Abstieg es betritt, %2.</translation>
    </message>
    <message>
        <source>takes a key from a sibling through the parent</source>
        <translation>leiht es einen Schlüssel von einer Nachbarseite über die Elternseite aus</translation>
    </message>
    <message>
        <source>merges with a sibling, a key of the parent coming down between them</source>
        <translation>verschmilzt es mit einer Nachbarseite, ein Schlüssel der Elternseite steigt zwischen sie ab</translation>
    </message>
    <message>
        <source>1 key</source>
        <translation>1 Schlüssel</translation>
    </message>
    <message>
        <source>%1 keys</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message>
        <source>This page holds %1, and %2 comes before %3, which is smaller.</source>
        <translation>Diese Seite enthält %1, und %2 steht vor %3, das kleiner ist.</translation>
    </message>
    <message>
        <source>This page holds %1, fewer than n = %2, and it is not the root.</source>
        <translation>Diese Seite enthält %1, weniger als n = %2, und sie ist nicht die Wurzel.</translation>
    </message>
    <message>
        <source>This page holds %1, more than 2n = %2.</source>
        <translation>Diese Seite enthält %1, mehr als 2n = %2.</translation>
    </message>
    <message>
        <source>This leaf is on level %1, the other leaves on level %2.</source>
        <translation>Dieses Blatt liegt auf Ebene %1, die anderen Blätter auf Ebene %2.</translation>
    </message>
    <message>
        <source>With %1 its leaf holds %2, and a leaf may hold 2n = %3: nothing splits.</source>
        <translation>Mit %1 enthält sein Blatt %2, und ein Blatt darf 2n = %3 enthalten: Nichts wird geteilt.</translation>
    </message>
    <message>
        <source>With %1 the leaf holds 2n+1 = %2 keys, one more than it may: it splits in two, and a copy of the new right leaf&apos;s first key goes up as a separator.</source>
        <translation>Mit %1 enthält das Blatt 2n+1 = %2 Schlüssel, einen mehr als erlaubt: Es wird in zwei geteilt, und eine Kopie des ersten Schlüssels des neuen rechten Blatts steigt als Trennschlüssel auf.</translation>
    </message>
    <message>
        <source> The separator overfills the parent too, which splits, its middle separator moving up.</source>
        <translation> Der Trennschlüssel überfüllt auch die Elternseite, die geteilt wird; ihr mittlerer Trennschlüssel steigt auf.</translation>
    </message>
    <message>
        <source>The overfull leaf holds %1: the first n = %2 keys stay, the others make a new leaf to its right, and a copy of that leaf&apos;s first key, %3, goes up into the parent as a separator; %3 itself stays in its leaf, where every key of a B+ tree lies.</source>
        <translation>Das überfüllte Blatt enthält %1: Die ersten n = %2 Schlüssel bleiben, die anderen bilden ein neues Blatt rechts davon, und eine Kopie des ersten Schlüssels dieses Blatts, %3, steigt als Trennschlüssel in die Elternseite auf; %3 selbst bleibt in seinem Blatt, wo jeder Schlüssel eines B+-Baums liegt.</translation>
    </message>
    <message>
        <source>The leaf keeps %1, </source>
        <translation>Das Blatt behält %1, </translation>
    </message>
    <message>
        <source>Its left neighbour has a key to spare: its last key moves over into the leaf, and a copy of it replaces the separator between them.</source>
        <translation>Sein linkes Nachbarblatt kann einen Schlüssel entbehren (Ausleihe): Sein letzter Schlüssel wechselt ins Blatt, und eine Kopie davon ersetzt den Trennschlüssel zwischen ihnen.</translation>
    </message>
    <message>
        <source>Its left neighbour has none to spare, or there is none; its right neighbour has: its first key moves over, and a copy of the right leaf&apos;s new first key replaces the separator.</source>
        <translation>Sein linkes Nachbarblatt kann keinen entbehren oder fehlt; sein rechtes kann es: Dessen erster Schlüssel wechselt hinüber, und eine Kopie des neuen ersten Schlüssels des rechten Blatts ersetzt den Trennschlüssel.</translation>
    </message>
    <message>
        <source>No neighbour has a key to spare: the two leaves become one, and the separator between them leaves the parent (no key comes down: it was a copy).</source>
        <translation>Kein Nachbar kann einen Schlüssel entbehren: Die beiden Blätter verschmelzen zu einem, und der Trennschlüssel zwischen ihnen verlässt die Elternseite (kein Schlüssel steigt ab: Er war eine Kopie).</translation>
    </message>
    <message>
        <source>no page</source>
        <translation>keine Seite</translation>
    </message>
    <message>
        <source>the root</source>
        <translation>die Wurzel</translation>
    </message>
    <message>
        <source>the leaf</source>
        <translation>das Blatt</translation>
    </message>
    <message>
        <source>the page</source>
        <translation>die Seite</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right.</source>
        <translation>%1: %2 von %3 richtig.</translation>
    </message>
    <message>
        <source>borrow from the left</source>
        <translation>Ausleihe von links</translation>
    </message>
    <message>
        <source>borrow from the right</source>
        <translation>Ausleihe von rechts</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>Verschmelzung</translation>
    </message>
    <message>
        <source>none of these</source>
        <translation>nichts davon</translation>
    </message>
    <message>
        <source>Which leaf receives %1?</source>
        <translation>Welches Blatt nimmt %1 auf?</translation>
    </message>
    <message>
        <source>Will a page split when %1 goes in?</source>
        <translation>Wird eine Seite geteilt, wenn %1 hineinkommt?</translation>
    </message>
    <message>
        <source>A page splits when %1 goes in. Which key moves up?</source>
        <translation>Eine Seite wird geteilt, wenn %1 hineinkommt. Welcher Schlüssel steigt auf?</translation>
    </message>
    <message>
        <source>Is %1 in a leaf?</source>
        <translation>Liegt %1 in einem Blatt?</translation>
    </message>
    <message>
        <source>When %1 is taken out, the leaf that gives up a key: does it borrow from the left, borrow from the right, merge, or none of these?</source>
        <translation>Wenn %1 entnommen wird, das Blatt, das einen Schlüssel abgibt: Leiht es von links aus, leiht es von rechts aus, verschmilzt es oder nichts davon?</translation>
    </message>
    <message>
        <source>Will a full page split on the way down when %1 goes in?</source>
        <translation>Wird auf dem Weg nach unten eine volle Seite geteilt, wenn %1 hineinkommt?</translation>
    </message>
    <message>
        <source>Which full page splits first on the way down to %1?</source>
        <translation>Welche volle Seite wird auf dem Weg hinab zu %1 zuerst geteilt?</translation>
    </message>
    <message>
        <source>The leaf splits before %1 goes in. Which key moves up?</source>
        <translation>Das Blatt wird geteilt, bevor %1 hineinkommt. Welcher Schlüssel steigt auf?</translation>
    </message>
    <message>
        <source>Will a page be topped up on the way down to %1?</source>
        <translation>Wird auf dem Weg hinab zu %1 eine Seite aufgefüllt?</translation>
    </message>
    <message>
        <source>Will the leaf split when %1 goes in?</source>
        <translation>Wird das Blatt geteilt, wenn %1 hineinkommt?</translation>
    </message>
    <message>
        <source>The leaf splits when %1 goes in. Which key is copied up into the parent?</source>
        <translation>Das Blatt wird geteilt, wenn %1 hineinkommt. Welcher Schlüssel wird in die Elternseite kopiert?</translation>
    </message>
    <message>
        <source>When %1 is taken out of its leaf: does the leaf borrow from the left, borrow from the right, merge, or none of these?</source>
        <translation>Wenn %1 aus seinem Blatt entnommen wird: Leiht das Blatt von links aus, leiht es von rechts aus, verschmilzt es oder nichts davon?</translation>
    </message>
    <message>
        <source>Every page but the root holds at least n = %1 keys.</source>
        <translation>Jede Seite außer der Wurzel enthält mindestens n = %1 Schlüssel.</translation>
    </message>
    <message>
        <source>No page holds more than 2n = %2 keys.</source>
        <translation>Keine Seite enthält mehr als 2n = %2 Schlüssel.</translation>
    </message>
    <message>
        <source>The keys of a page ascend from left to right.</source>
        <translation>Die Schlüssel einer Seite steigen von links nach rechts auf.</translation>
    </message>
    <message>
        <source>Every key left of a key is smaller than it, every key right of it greater, down to the leaves.</source>
        <translation>Jeder Schlüssel links von einem Schlüssel ist kleiner als er, jeder rechts davon größer, bis hinab zu den Blättern.</translation>
    </message>
    <message>
        <source>All leaves are on the same level.</source>
        <translation>Alle Blätter liegen auf derselben Ebene.</translation>
    </message>
    <message>
        <source>An inner page has one child more than keys.</source>
        <translation>Eine innere Seite hat ein Kind mehr als Schlüssel.</translation>
    </message>
    <message>
        <source>This page hangs right of %1, so its keys must be greater than %1; but it holds %2.</source>
        <translation>Diese Seite hängt rechts von %1, also müssen ihre Schlüssel größer als %1 sein; sie enthält aber %2.</translation>
    </message>
    <message>
        <source>This page hangs left of %1, so its keys must be smaller than %1; but it holds %2.</source>
        <translation>Diese Seite hängt links von %1, also müssen ihre Schlüssel kleiner als %1 sein; sie enthält aber %2.</translation>
    </message>
</context>
<context>
    <name>exercise::FaultWindow</name>
    <message>
        <source>Find the Fault</source>
        <translation>Finde den Fehler</translation>
    </message>
    <message>
        <source>The same seed, order and keys always draw the same tree</source>
        <translation>Derselbe Startwert, dieselbe Ordnung und dieselben Schlüssel zeichnen immer denselben Baum</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>Draw the tree of this seed</source>
        <translation>Den Baum zu diesem Startwert zeichnen</translation>
    </message>
    <message>
        <source>New &amp;Tree</source>
        <translation>Neuer &amp;Baum</translation>
    </message>
    <message>
        <source>Draw a tree of a fresh seed</source>
        <translation>Einen Baum mit neuem Startwert zeichnen</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Ordnung:</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Schlüssel:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>S&amp;tartwert:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>No tree of this seed breaks one rule alone: try another.</source>
        <translation>Kein Baum dieses Startwerts verletzt genau eine Regel: Versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>This tree of order n = %1 (every page but the root holds %1 to %2 keys) breaks one rule at one page. Click the page, choose the rule, then Check.</source>
        <translation>Dieser Baum der Ordnung n = %1 (jede Seite außer der Wurzel enthält %1 bis %2 Schlüssel) verletzt an einer Seite eine Regel. Klicken Sie die Seite an, wählen Sie die Regel und dann Prüfen.</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Ebene %1: %2</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>Ihre Wahl</translation>
    </message>
    <message>
        <source>Graded: draw a new tree</source>
        <translation>Bewertet: Zeichnen Sie einen neuen Baum</translation>
    </message>
    <message>
        <source>Click the page that breaks a rule first</source>
        <translation>Klicken Sie zuerst die Seite an, die eine Regel verletzt</translation>
    </message>
    <message>
        <source>Choose the rule it breaks first</source>
        <translation>Wählen Sie zuerst die Regel, die sie verletzt</translation>
    </message>
    <message>
        <source>Grade your answer</source>
        <translation>Ihre Antwort bewerten</translation>
    </message>
    <message>
        <source>✘ your choice</source>
        <translation>✘ Ihre Wahl</translation>
    </message>
    <message>
        <source>✔ %1</source>
        <translation>✔ %1</translation>
    </message>
    <message>
        <source>✔ Right: the marked page breaks the rule “%1”.</source>
        <translation>✔ Richtig: Die markierte Seite verletzt die Regel „%1“.</translation>
    </message>
    <message>
        <source>✘ The page is right, the rule is not: it breaks “%1”, not “%2”.</source>
        <translation>✘ Die Seite stimmt, die Regel nicht: Sie verletzt „%1“, nicht „%2“.</translation>
    </message>
    <message>
        <source>✘ The rule is right, the page is not: the marked page breaks “%1”.</source>
        <translation>✘ Die Regel stimmt, die Seite nicht: Die markierte Seite verletzt „%1“.</translation>
    </message>
    <message>
        <source>✘ Not that page, nor that rule: the marked page breaks “%1”.</source>
        <translation>✘ Weder diese Seite noch diese Regel: Die markierte Seite verletzt „%1“.</translation>
    </message>
    <message>
        <source>Underfull page</source>
        <translation>Unterfüllte Seite</translation>
    </message>
    <message>
        <source>Overfull page</source>
        <translation>Überfüllte Seite</translation>
    </message>
    <message>
        <source>Keys out of order</source>
        <translation>Schlüssel nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>Key on the wrong side</source>
        <translation>Schlüssel auf der falschen Seite</translation>
    </message>
    <message>
        <source>Leaf on the wrong level</source>
        <translation>Blatt auf der falschen Ebene</translation>
    </message>
    <message>
        <source>Children miscounted</source>
        <translation>Falsche Zahl von Kindern</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b style=&quot;color:%1&quot;&gt;%2&lt;/b&gt;&lt;br&gt;%3&lt;br&gt;&lt;i&gt;The rule:&lt;/i&gt; %4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b style=&quot;color:%1&quot;&gt;%2&lt;/b&gt;&lt;br&gt;%3&lt;br&gt;&lt;i&gt;Die Regel:&lt;/i&gt; %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>exercise::PredictPanel</name>
    <message>
        <source>Predict</source>
        <translation>Vorhersage</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>Jetzt &amp;abspielen</translation>
    </message>
    <message>
        <source>Play the film now, without the questions left</source>
        <translation>Den Film jetzt abspielen, ohne die übrigen Fragen</translation>
    </message>
    <message>
        <source>Your answers, and why the right one is right</source>
        <translation>Ihre Antworten, und warum die richtige richtig ist</translation>
    </message>
    <message>
        <source>Predict mode</source>
        <translation>Vorhersagemodus</translation>
    </message>
    <message>
        <source>Insert or extract a key: before its film plays, you say what will happen.</source>
        <translation>Fügen Sie einen Schlüssel ein oder entnehmen Sie einen: Bevor sein Film läuft, sagen Sie, was geschehen wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; — the tree before it. Predict, then watch the film.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; – der Baum davor. Sagen Sie voraus, dann sehen Sie den Film.</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <source>Click the page in the tree, or type its number (1 to %1).</source>
        <translation>Klicken Sie die Seite im Baum an oder tippen Sie ihre Nummer (1 bis %1).</translation>
    </message>
    <message>
        <source>Click the leaf in the tree, or type its number (1 to %1).</source>
        <translation>Klicken Sie das Blatt im Baum an oder tippen Sie seine Nummer (1 bis %1).</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Press Y or N.</source>
        <translation>Drücken Sie Y oder N.</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (neu)</translation>
    </message>
    <message>
        <source>Click the key in the tree or its button, or type its number.</source>
        <translation>Klicken Sie den Schlüssel im Baum oder seine Schaltfläche an oder tippen Sie seine Nummer.</translation>
    </message>
    <message>
        <source>Press L, R, M or N.</source>
        <translation>Drücken Sie L, R, M oder N.</translation>
    </message>
    <message>
        <source>✔ Right. %1 You said %2.</source>
        <translation>✔ Richtig. %1 Sie sagten %2.</translation>
    </message>
    <message>
        <source>✘ Not quite. %1 You said %2; the answer is %3.</source>
        <translation>✘ Nicht ganz. %1 Sie sagten %2; die Antwort ist %3.</translation>
    </message>
    <message>
        <source>✘ yours</source>
        <translation>✘ Ihre</translation>
    </message>
    <message>
        <source>✔ splits first</source>
        <translation>✔ teilt sich zuerst</translation>
    </message>
    <message>
        <source>✔ %1 goes here</source>
        <translation>✔ %1 kommt hierher</translation>
    </message>
    <message>
        <source>gives up a key</source>
        <translation>gibt einen Schlüssel ab</translation>
    </message>
    <message>
        <source>%1: %2 right of %3 answered.</source>
        <translation>%1: %2 von %3 Antworten richtig.</translation>
    </message>
    <message>
        <source>The film in the Steps panel shows why.</source>
        <translation>Der Film in der Schritte-Leiste zeigt, warum.</translation>
    </message>
    <message>
        <source>Borrow from the &amp;left</source>
        <translation>Ausleihe von &amp;links</translation>
    </message>
    <message>
        <source>Borrow from the &amp;right</source>
        <translation>Ausleihe von &amp;rechts</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Verschmelzung (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;None of these</source>
        <translation>&amp;Nichts davon</translation>
    </message>
</context>
<context>
    <name>exercise::ScorePanel</name>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Answers right and asked since Korvel started</source>
        <translation>Richtige und gestellte Antworten seit dem Start von Korvel</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Alle Fragen</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Leaf taking the key</source>
        <translation>Blatt, das den Schlüssel aufnimmt</translation>
    </message>
    <message>
        <source>Split or not</source>
        <translation>Teilung oder nicht</translation>
    </message>
    <message>
        <source>Key moving up</source>
        <translation>Aufsteigender Schlüssel</translation>
    </message>
    <message>
        <source>In a leaf or not</source>
        <translation>Im Blatt oder nicht</translation>
    </message>
    <message>
        <source>Repair of the leaf</source>
        <translation>Reparatur des Blatts</translation>
    </message>
    <message>
        <source>Faulty page</source>
        <translation>Fehlerhafte Seite</translation>
    </message>
    <message>
        <source>Broken rule</source>
        <translation>Verletzte Regel</translation>
    </message>
    <message>
        <source>Full page splitting first</source>
        <translation>Zuerst geteilte volle Seite</translation>
    </message>
    <message>
        <source>Top-up on the way down</source>
        <translation>Auffüllen auf dem Weg nach unten</translation>
    </message>
    <message>
        <source>Key copied up</source>
        <translation>Hinaufkopierter Schlüssel</translation>
    </message>
</context>
<context>
    <name>experiment</name>
    <message>
        <source>%1
N = %2
%3 = %4</source>
        <translation>%1
N = %2
%3 = %4</translation>
    </message>
    <message>
        <source>0.5: every page half full</source>
        <translation>0,5: jede Seite halb voll</translation>
    </message>
    <message>
        <source>ln 2 ≈ 0.693: random insertion</source>
        <translation>ln 2 ≈ 0,693: zufälliges Einfügen</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>fill = keys / (pages × 2n)</source>
        <translation>Füllung = Schlüssel / (Seiten × 2n)</translation>
    </message>
    <message>
        <source>Splits per insertion</source>
        <translation>Teilungen je Einfügung</translation>
    </message>
    <message>
        <source>splits per insertion</source>
        <translation>Teilungen je Einfügung</translation>
    </message>
    <message>
        <source>Time per operation</source>
        <translation>Zeit je Operation</translation>
    </message>
    <message>
        <source>N, keys in the tree (log scale)</source>
        <translation>N, Schlüssel im Baum (logarithmisch)</translation>
    </message>
    <message>
        <source>order %1, %2, %3</source>
        <translation>Ordnung %1, %2, %3</translation>
    </message>
    <message>
        <source>ns per insertion (median)</source>
        <translation>ns je Einfügung (Median)</translation>
    </message>
    <message>
        <source>ns per search (median)</source>
        <translation>ns je Suche (Median)</translation>
    </message>
    <message>
        <source>ns per extraction (median)</source>
        <translation>ns je Entnahme (Median)</translation>
    </message>
    <message>
        <source>fewest levels log₂ₙ₊₁(N+1), n = %1</source>
        <translation>wenigste Ebenen log₂ₙ₊₁(N+1), n = %1</translation>
    </message>
    <message>
        <source>most levels 1 + logₙ₊₁((N+1)/2), n = %1</source>
        <translation>meiste Ebenen 1 + logₙ₊₁((N+1)/2), n = %1</translation>
    </message>
    <message>
        <source>fewest levels log₂ₜ(N+1), t = %1</source>
        <translation>wenigste Ebenen log₂ₜ(N+1), t = %1</translation>
    </message>
    <message>
        <source>most levels 1 + logₜ((N+1)/2), t = %1</source>
        <translation>meiste Ebenen 1 + logₜ((N+1)/2), t = %1</translation>
    </message>
    <message>
        <source>B+: fewest levels 1 + log₂ₙ₊₁(N/2n), n = %1</source>
        <translation>B+: wenigste Ebenen 1 + log₂ₙ₊₁(N/2n), n = %1</translation>
    </message>
    <message>
        <source>B+: most levels 2 + logₙ₊₁(N/2n), n = %1</source>
        <translation>B+: meiste Ebenen 2 + logₙ₊₁(N/2n), n = %1</translation>
    </message>
</context>
<context>
    <name>experiment::ExperimentRun</name>
    <message>
        <source>An experiment is running already.</source>
        <translation>Es läuft bereits ein Experiment.</translation>
    </message>
    <message>
        <source>korvel-cli, which runs the measurements, was not found.</source>
        <translation>korvel-cli, das die Messungen ausführt, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No temporary folder for the results: %1</source>
        <translation>Kein temporärer Ordner für die Ergebnisse: %1</translation>
    </message>
    <message>
        <source>korvel-cli could not be started: %1</source>
        <translation>korvel-cli konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>korvel-cli ended with status %1.</source>
        <translation>korvel-cli endete mit Status %1.</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>Die Ergebnisse können nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>experiment::ExperimentWindow</name>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Measuring %1</source>
        <translation>Messe %1</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>Formen:</translation>
    </message>
    <message>
        <source>Orders n, separated by commas (1 to %1); for the minimum-degree form the degrees t (2 to %1)</source>
        <translation>Ordnungen n, durch Kommas getrennt (1 bis %1); für die Form mit Mindestgrad die Grade t (2 bis %1)</translation>
    </message>
    <message>
        <source>&amp;Orders:</source>
        <translation>&amp;Ordnungen:</translation>
    </message>
    <message>
        <source>&amp;Pointers</source>
        <translation>&amp;Zeiger</translation>
    </message>
    <message>
        <source>&amp;Cursors</source>
        <translation>&amp;Cursoren</translation>
    </message>
    <message>
        <source>Stores:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>Patterns:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Sizes &amp;from:</source>
        <translation>Größen &amp;von:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;bis:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>Sc&amp;hritt:</translation>
    </message>
    <message>
        <source>Cursors: sizes one page heap of %1 cells cannot hold are skipped.</source>
        <translation>Cursoren: Größen, die ein Seitenspeicher mit %1 Zellen nicht fassen kann, werden übersprungen.</translation>
    </message>
    <message>
        <source>&amp;Repetitions:</source>
        <translation>&amp;Wiederholungen:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;tartwert:</translation>
    </message>
    <message>
        <source>as inserted, drawn afresh</source>
        <translation>wie eingefügt, neu gezogen</translation>
    </message>
    <message>
        <source>Searches and e&amp;xtractions:</source>
        <translation>Suchen und &amp;Entnahmen:</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export CS&amp;V…</source>
        <translation>CS&amp;V exportieren…</translation>
    </message>
    <message>
        <source>%v of %m points</source>
        <translation>%v von %m Punkten</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Export plot…</source>
        <translation>Diagramm exportieren…</translation>
    </message>
    <message>
        <source>Choose at least one form.</source>
        <translation>Wählen Sie mindestens eine Form.</translation>
    </message>
    <message>
        <source>Choose at least one store.</source>
        <translation>Wählen Sie mindestens einen Speicher.</translation>
    </message>
    <message>
        <source>Choose at least one pattern.</source>
        <translation>Wählen Sie mindestens ein Muster.</translation>
    </message>
    <message>
        <source>The first size is larger than the last.</source>
        <translation>Die erste Größe ist größer als die letzte.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Starte…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Breche ab…</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Done: %1 measured.</source>
        <translation>Fertig: %1 gemessen.</translation>
    </message>
    <message>
        <source>%1
%2 kept.</source>
        <translation>%1
%2 behalten.</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Entnehmen</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>zigzag 1, N, 2, N−1, …</source>
        <translation>Zickzack 1, N, 2, N−1, …</translation>
    </message>
    <message>
        <source>random, 10 % of the keys repeated</source>
        <translation>zufällig, 10 % der Schlüssel wiederholt</translation>
    </message>
    <message>
        <source>×10 (log)</source>
        <translation>×10 (log)</translation>
    </message>
    <message>
        <source>4 per decade (log)</source>
        <translation>4 je Dekade (log)</translation>
    </message>
    <message>
        <source>×2 (log)</source>
        <translation>×2 (log)</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
</context>
<context>
    <name>filmfile</name>
    <message>
        <source>The animation would be %1 x %2 pixels, more than a GIF holds (%3 on a side): choose a smaller scale.</source>
        <translation>Die Animation wäre %1 x %2 Pixel groß, mehr als ein GIF fasst (%3 je Seite): Wählen Sie einen kleineren Maßstab.</translation>
    </message>
    <message>
        <source>cannot make a folder in it</source>
        <translation>darin lässt sich kein Ordner anlegen</translation>
    </message>
    <message>
        <source>frame %1 could not be drawn</source>
        <translation>Bild %1 ließ sich nicht zeichnen</translation>
    </message>
</context>
<context>
    <name>forms</name>
    <message>
        <source>Cla&amp;ssic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>B-tree</source>
        <translation>B-Baum</translation>
    </message>
    <message>
        <source>order</source>
        <translation>Ordnung</translation>
    </message>
    <message>
        <source> &amp;Order</source>
        <translation> &amp;Ordnung</translation>
    </message>
    <message>
        <source>order %1</source>
        <translation>Ordnung %1</translation>
    </message>
    <message>
        <source>Order (smallest page):</source>
        <translation>Ordnung (kleinste Seite):</translation>
    </message>
    <message>
        <source>&amp;Minimum degree</source>
        <translation>&amp;Mindestgrad</translation>
    </message>
    <message>
        <source>B-tree of minimum degree</source>
        <translation>B-Baum mit Mindestgrad</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source> Minimum &amp;degree</source>
        <translation> Mindest&amp;grad</translation>
    </message>
    <message>
        <source>B-tree of minimum degree %1</source>
        <translation>B-Baum mit Mindestgrad %1</translation>
    </message>
    <message>
        <source>Minimum degree t (pages t-1 to 2t-1):</source>
        <translation>Mindestgrad t (Seiten t-1 bis 2t-1):</translation>
    </message>
    <message>
        <source>&amp;B+ tree</source>
        <translation>&amp;B+-Baum</translation>
    </message>
    <message>
        <source>B+ tree</source>
        <translation>B+-Baum</translation>
    </message>
    <message>
        <source>B+ tree of order %1</source>
        <translation>B+-Baum der Ordnung %1</translation>
    </message>
    <message>
        <source>B+ order (smallest page):</source>
        <translation>B+-Ordnung (kleinste Seite):</translation>
    </message>
</context>
<context>
    <name>heapmap</name>
    <message>
        <source>Free: %1 cells</source>
        <translation>Frei: %1 Zellen</translation>
    </message>
    <message>
        <source>A hollow square: on the free list</source>
        <translation>Ein hohles Quadrat: auf der Freiliste</translation>
    </message>
    <message>
        <source>Cell 0: never handed out</source>
        <translation>Zelle 0: wird nie vergeben</translation>
    </message>
    <message>
        <source>A crossed square: index 0 means no cell</source>
        <translation>Ein gekreuztes Quadrat: Index 0 bedeutet keine Zelle</translation>
    </message>
    <message>
        <source>Trees not open: %1 cells</source>
        <translation>Nicht geöffnete Bäume: %1 Zellen</translation>
    </message>
    <message>
        <source>A hatched grey square: taken by a tree no document shows</source>
        <translation>Ein schraffiertes graues Quadrat: von einem Baum belegt, den kein Dokument zeigt</translation>
    </message>
    <message>
        <source>%1, %2 (%3): a dark square with a pale centre is a page header, the others its key cells</source>
        <translation>%1, %2 (%3): Ein dunkles Quadrat mit hellem Kern ist ein Seitenkopf, die anderen sind seine Schlüsselzellen</translation>
    </message>
    <message>
        <source>Free list from its head</source>
        <translation>Freiliste ab ihrem Kopf</translation>
    </message>
    <message>
        <source>The cells the next insertions take, in order, from the ringed head of the free list; each free cell&apos;s place in it is in its description</source>
        <translation>Die Zellen, die die nächsten Einfügungen der Reihe nach nehmen, ab dem umringten Kopf der Freiliste; der Platz jeder freien Zelle darin steht in ihrer Beschreibung</translation>
    </message>
    <message>
        <source>Chain of page %1</source>
        <translation>Kette der Seite %1</translation>
    </message>
    <message>
        <source>From the page&apos;s header through its key cells; click a cell or press Enter to choose another page</source>
        <translation>Vom Kopf der Seite durch ihre Schlüsselzellen; klicken Sie eine Zelle an oder drücken Sie die Eingabetaste, um eine andere Seite zu wählen</translation>
    </message>
    <message>
        <source>a key</source>
        <translation>ein Schlüssel</translation>
    </message>
    <message>
        <source>key </source>
        <translation>Schlüssel </translation>
    </message>
    <message>
        <source>%1: none (a leaf)</source>
        <translation>%1: keines (ein Blatt)</translation>
    </message>
    <message>
        <source>%1: page %2</source>
        <translation>%1: Seite %2</translation>
    </message>
    <message>
        <source>next: none (%1)</source>
        <translation>nächste: keine (%1)</translation>
    </message>
    <message>
        <source>next: cell %1</source>
        <translation>nächste: Zelle %1</translation>
    </message>
    <message>
        <source>header of page %1 of %2, %3; %4; %5</source>
        <translation>Kopf der Seite %1 von %2, %3; %4; %5</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message>
        <source>%1 keys</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message>
        <source>leftmost child</source>
        <translation>Kind ganz links</translation>
    </message>
    <message>
        <source>an empty page</source>
        <translation>eine leere Seite</translation>
    </message>
    <message>
        <source>%1 of page %2 of %3 (key %4 of %5); %6; %7</source>
        <translation>%1 der Seite %2 von %3 (Schlüssel %4 von %5); %6; %7</translation>
    </message>
    <message>
        <source>child right of it</source>
        <translation>Kind rechts davon</translation>
    </message>
    <message>
        <source>the page&apos;s last key</source>
        <translation>der letzte Schlüssel der Seite</translation>
    </message>
    <message>
        <source>capacity: %1</source>
        <translation>Kapazität: %1</translation>
    </message>
    <message>
        <source>free: %1</source>
        <translation>frei: %1</translation>
    </message>
    <message>
        <source>headers: %1</source>
        <translation>Köpfe: %1</translation>
    </message>
    <message>
        <source>keycells: %1</source>
        <translation>Schlüsselzellen: %1</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
    <message>
        <source>Heap %1</source>
        <translation>Speicher %1</translation>
    </message>
    <message>
        <source> (current)</source>
        <translation> (aktuell)</translation>
    </message>
    <message>
        <source>%1 cells: %2 free, %3, %4</source>
        <translation>%1 Zellen: %2 frei, %3, %4</translation>
    </message>
    <message>
        <source>%1 page header</source>
        <translation>%1 Seitenkopf</translation>
    </message>
    <message>
        <source>%1 page headers</source>
        <translation>%1 Seitenköpfe</translation>
    </message>
    <message>
        <source>%1 key cell</source>
        <translation>%1 Schlüsselzelle</translation>
    </message>
    <message>
        <source>%1 key cells</source>
        <translation>%1 Schlüsselzellen</translation>
    </message>
    <message>
        <source>, %1 of trees not open</source>
        <translation>, %1 von nicht geöffneten Bäumen</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>never handed out (cell 0 stands for no cell)</source>
        <translation>nie vergeben (Zelle 0 steht für keine Zelle)</translation>
    </message>
    <message>
        <source>free, place %1 on the free list; %2</source>
        <translation>frei, Platz %1 auf der Freiliste; %2</translation>
    </message>
    <message>
        <source>the last free cell</source>
        <translation>die letzte freie Zelle</translation>
    </message>
    <message>
        <source>taken by a tree that is not open; %1</source>
        <translation>belegt von einem nicht geöffneten Baum; %1</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>das Ende</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Zelle %1: %2</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>einfarbig</translation>
    </message>
    <message>
        <source>striped</source>
        <translation>gestreift</translation>
    </message>
    <message>
        <source>dotted</source>
        <translation>gepunktet</translation>
    </message>
    <message>
        <source>lined</source>
        <translation>liniert</translation>
    </message>
    <message>
        <source>barred</source>
        <translation>gebalkt</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>kariert</translation>
    </message>
</context>
<context>
    <name>heapmap::HeapGrid</name>
    <message>
        <source>Heap map</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>The page heap&apos;s cells. Arrow keys move between cells, Enter shows the page&apos;s chain.</source>
        <translation>Die Zellen des Seitenspeichers. Die Pfeiltasten wechseln zwischen den Zellen, die Eingabetaste zeigt die Kette der Seite.</translation>
    </message>
</context>
<context>
    <name>heapmap::HeapMapDock</name>
    <message>
        <source>Heap map</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>Show the free list&apos;s order and the chosen page&apos;s chain as arrows</source>
        <translation>Die Reihenfolge der Freiliste und die Kette der gewählten Seite als Pfeile zeigen</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Smaller cells (Ctrl+- in the map)</source>
        <translation>Kleinere Zellen (Strg+- in der Karte)</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Larger cells (Ctrl+= in the map)</source>
        <translation>Größere Zellen (Strg+= in der Karte)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Cells as large as the map can show them all</source>
        <translation>Zellen so groß, wie die Karte sie alle zeigen kann</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the heap&apos;s figures and page chains as text (Ctrl+C)</source>
        <translation>Die Zahlen und Seitenketten des Speichers als Text kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>No open tree uses this heap</source>
        <translation>Kein offener Baum verwendet diesen Speicher</translation>
    </message>
    <message>
        <source>Used by %1</source>
        <translation>Verwendet von %1</translation>
    </message>
    <message>
        <source>Point at a cell, or move to one with the arrow keys, to see what it holds.</source>
        <translation>Zeigen Sie auf eine Zelle oder gehen Sie mit den Pfeiltasten zu einer, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>No page heap yet: the first cursor tree prepares one.</source>
        <translation>Noch kein Seitenspeicher: Der erste Cursor-Baum legt einen an.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>root grew</source>
        <translation>Wurzel gewachsen</translation>
    </message>
    <message>
        <source>root shrank</source>
        <translation>Wurzel geschrumpft</translation>
    </message>
    <message>
        <source>tree empty</source>
        <translation>Baum leer</translation>
    </message>
    <message>
        <source>%1 of %2 keys</source>
        <translation>%1 von %2 Schlüsseln</translation>
    </message>
    <message>
        <source>%1 keys drawn</source>
        <translation>%1 Schlüssel gezogen</translation>
    </message>
    <message>
        <source>%1 inserted</source>
        <translation>%1 eingefügt</translation>
    </message>
    <message>
        <source>%1 extracted</source>
        <translation>%1 entnommen</translation>
    </message>
    <message>
        <source>%1 found no room</source>
        <translation>%1 ohne Platz</translation>
    </message>
    <message>
        <source>keys %1, pages %2, levels %3</source>
        <translation>Schlüssel %1, Seiten %2, Ebenen %3</translation>
    </message>
    <message>
        <source>split</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1 Teilungen</translation>
    </message>
    <message>
        <source>key moved to a sibling</source>
        <translation>Schlüssel an eine Nachbarseite verschoben</translation>
    </message>
    <message>
        <source>%1 keys moved to siblings</source>
        <translation>%1 Schlüssel an Nachbarseiten verschoben</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>Verschmelzung</translation>
    </message>
    <message>
        <source>%1 merges</source>
        <translation>%1 Verschmelzungen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Random Insert</source>
        <translation>Zufälliges Einfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Random Extract</source>
        <translation>Zufälliges Entnehmen</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Entnehmen</translation>
    </message>
    <message>
        <source>1 duplicate</source>
        <translation>1 doppelt</translation>
    </message>
    <message>
        <source>%1 duplicates</source>
        <translation>%1 doppelt</translation>
    </message>
    <message>
        <source>1 absent</source>
        <translation>1 fehlend</translation>
    </message>
    <message>
        <source>%1 absent</source>
        <translation>%1 fehlend</translation>
    </message>
</context>
<context>
    <name>lesson::LessonOutline</name>
    <message>
        <source>The lesson, line by line: choose an operation to play it from there</source>
        <translation>Die Lektion Zeile für Zeile: Wählen Sie eine Operation, um von dort abzuspielen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the lesson&apos;s operation before (Alt+Left)</source>
        <translation>Zurück zur vorigen Operation der Lektion (Alt+Links)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The lesson&apos;s next operation, and on from there to its next pause (Alt+Right)</source>
        <translation>Die nächste Operation der Lektion und von dort weiter bis zur nächsten Pause (Alt+Rechts)</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Lektion beenden</translation>
    </message>
    <message>
        <source>The lesson ends; its windows stay</source>
        <translation>Die Lektion endet; ihre Fenster bleiben</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Lesson outline</source>
        <translation>Gliederung der Lektion</translation>
    </message>
</context>
<context>
    <name>lesson::Lessons</name>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Lessons (*.klesson)</source>
        <translation>Lektionen (*.klesson)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lektion: %1</translation>
    </message>
    <message>
        <source>The lesson %1 cannot be played:</source>
        <translation>Die Lektion %1 kann nicht abgespielt werden:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>The lesson stopped: this operation could not be played.</source>
        <translation>Die Lektion hielt an: Diese Operation ließ sich nicht abspielen.</translation>
    </message>
    <message>
        <source>Next (Alt+Right) plays the first operation.</source>
        <translation>Weiter (Alt+Rechts) spielt die erste Operation ab.</translation>
    </message>
    <message>
        <source>The end of the lesson.</source>
        <translation>Das Ende der Lektion.</translation>
    </message>
    <message>
        <source>Operation %1 of %2; the lesson goes on by itself.</source>
        <translation>Operation %1 von %2; die Lektion läuft von selbst weiter.</translation>
    </message>
    <message>
        <source>Operation %1 of %2. Paused: Next (Alt+Right) goes on.</source>
        <translation>Operation %1 von %2. Pause: Weiter (Alt+Rechts) setzt fort.</translation>
    </message>
    <message>
        <source>Operation %1 of %2. Next (Alt+Right) goes on.</source>
        <translation>Operation %1 von %2. Weiter (Alt+Rechts) setzt fort.</translation>
    </message>
    <message>
        <source>The tree refused a key: the film shows why. </source>
        <translation>Der Baum wies einen Schlüssel ab: Der Film zeigt, warum. </translation>
    </message>
    <message>
        <source>The tree refused %1 keys: the film shows why. </source>
        <translation>Der Baum wies %1 Schlüssel ab: Der Film zeigt, warum. </translation>
    </message>
</context>
<context>
    <name>lesson::Reader</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>no tree line: a lesson begins with its tree</source>
        <translation>keine tree-Zeile: Eine Lektion beginnt mit ihrem Baum</translation>
    </message>
    <message>
        <source>say needs the words to say</source>
        <translation>say braucht die Worte, die es sagen soll</translation>
    </message>
    <message>
        <source>pause takes nothing after it</source>
        <translation>nach pause darf nichts folgen</translation>
    </message>
    <message>
        <source>unknown instruction &quot;%1&quot;</source>
        <translation>unbekannte Anweisung „%1“</translation>
    </message>
    <message>
        <source>tree needs an order or a tree file</source>
        <translation>tree braucht eine Ordnung oder eine Baumdatei</translation>
    </message>
    <message>
        <source>tree order needs N, pointers or cursors, and int or color</source>
        <translation>tree order braucht N, pointers oder cursors und int oder color</translation>
    </message>
    <message>
        <source>the order must be a whole number from 1 to %1</source>
        <translation>die Ordnung muss eine ganze Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>the store must be pointers or cursors, not &quot;%1&quot;</source>
        <translation>der Speicher muss pointers oder cursors sein, nicht „%1“</translation>
    </message>
    <message>
        <source>the keys must be int or color, not &quot;%1&quot;</source>
        <translation>die Schlüssel müssen int oder color sein, nicht „%1“</translation>
    </message>
    <message>
        <source>the tree file must be named relative to the lesson&apos;s folder</source>
        <translation>die Baumdatei muss relativ zum Ordner der Lektion angegeben sein</translation>
    </message>
    <message>
        <source>a tree file&apos;s name ends in .btr: &quot;%1&quot;</source>
        <translation>der Name einer Baumdatei endet auf .btr: „%1“</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is no tree file</source>
        <translation>%1 ist keine Baumdatei</translation>
    </message>
    <message>
        <source>%1 holds %2 keys: a lesson plays int or color trees</source>
        <translation>%1 enthält Schlüssel vom Typ %2: Eine Lektion spielt Bäume mit int oder color</translation>
    </message>
    <message>
        <source>%1 needs a key</source>
        <translation>%1 braucht einen Schlüssel</translation>
    </message>
    <message>
        <source>search takes one key</source>
        <translation>search nimmt genau einen Schlüssel</translation>
    </message>
    <message>
        <source>%1 before any tree line: a lesson begins with its tree</source>
        <translation>%1 vor jeder tree-Zeile: Eine Lektion beginnt mit ihrem Baum</translation>
    </message>
    <message>
        <source>bad key: %1</source>
        <translation>ungültiger Schlüssel: %1</translation>
    </message>
    <message>
        <source>random needs COUNT seed S</source>
        <translation>random braucht ANZAHL seed S</translation>
    </message>
    <message>
        <source>random before any tree line: a lesson begins with its tree</source>
        <translation>random vor jeder tree-Zeile: Eine Lektion beginnt mit ihrem Baum</translation>
    </message>
    <message>
        <source>the count must be a whole number from 1 to %1</source>
        <translation>die Anzahl muss eine ganze Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to 4294967295</source>
        <translation>der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein</translation>
    </message>
</context>
<context>
    <name>nodes</name>
    <message>
        <source>BMP image</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>RGB color</source>
        <translation>RGB-Farbe</translation>
    </message>
    <message>
        <source>Positive number on 16 bits</source>
        <translation>Positive Zahl mit 16 Bit</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <translation>&amp;Ganzzahl</translation>
    </message>
    <message>
        <source>Co&amp;lor box</source>
        <translation>&amp;Farbfeld</translation>
    </message>
    <message>
        <source>Ima&amp;ge</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Bitmap Files ( *.bmp ) (*.bmp)</source>
        <translation>Bitmap-Dateien ( *.bmp ) (*.bmp)</translation>
    </message>
    <message>
        <source>Windows Meta Files ( *.wmf ) (*.wmf)</source>
        <translation>Windows-Metadateien ( *.wmf ) (*.wmf)</translation>
    </message>
    <message>
        <source>Enhanced Meta Files ( *.emf ) (*.emf)</source>
        <translation>Erweiterte Metadateien ( *.emf ) (*.emf)</translation>
    </message>
    <message>
        <source>SVG Images ( *.svg ) (*.svg)</source>
        <translation>SVG-Bilder ( *.svg ) (*.svg)</translation>
    </message>
    <message>
        <source>Other Images ( *.png *.jpg *.jpeg *.gif ) (*.png *.jpg *.jpeg *.gif)</source>
        <translation>Andere Bilder ( *.png *.jpg *.jpeg *.gif ) (*.png *.jpg *.jpeg *.gif)</translation>
    </message>
    <message>
        <source>Unknown node type.</source>
        <translation>Unbekannter Knotentyp.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a positive number (1 to 4294967295).</source>
        <translation>„%1“ ist keine positive Zahl (1 bis 4294967295).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #RRGGBB.</source>
        <translation>„%1“ ist keine Farbe der Form #RRGGBB.</translation>
    </message>
    <message>
        <source>An image key needs a file name.</source>
        <translation>Ein Bildschlüssel braucht einen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a device or a socket).</source>
        <translation>Das ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket).</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>search(key):</source>
        <translation>suche(schlüssel):</translation>
    </message>
    <message>
        <source>  if the tree is empty: missing</source>
        <translation>  wenn der Baum leer ist: fehlt</translation>
    </message>
    <message>
        <source>  if the finger holds key: found</source>
        <translation>  wenn der Finger schlüssel enthält: gefunden</translation>
    </message>
    <message>
        <source>  page := root</source>
        <translation>  seite := Wurzel</translation>
    </message>
    <message>
        <source>  loop:</source>
        <translation>  wiederhole:</translation>
    </message>
    <message>
        <source>    if key is in page: found</source>
        <translation>    wenn schlüssel in seite ist: gefunden</translation>
    </message>
    <message>
        <source>    if page is a leaf: missing</source>
        <translation>    wenn seite ein Blatt ist: fehlt</translation>
    </message>
    <message>
        <source>    page := the child where key falls</source>
        <translation>    seite := das Kind, in das schlüssel fällt</translation>
    </message>
    <message>
        <source>  if the tree is empty: a new root holds key</source>
        <translation>  wenn der Baum leer ist: eine neue Wurzel enthält schlüssel</translation>
    </message>
    <message>
        <source>insert(key):</source>
        <translation>füge_ein(schlüssel):</translation>
    </message>
    <message>
        <source>  if the finger holds key: refuse</source>
        <translation>  wenn der Finger schlüssel enthält: ablehnen</translation>
    </message>
    <message>
        <source>  descend from the root as search does</source>
        <translation>  von der Wurzel absteigen wie beim Suchen</translation>
    </message>
    <message>
        <source>  if key is found: refuse</source>
        <translation>  wenn schlüssel gefunden ist: ablehnen</translation>
    </message>
    <message>
        <source>  place key in the leaf</source>
        <translation>  schlüssel ins Blatt legen</translation>
    </message>
    <message>
        <source>  while a page holds 2n+1 keys:</source>
        <translation>  solange eine Seite 2n+1 Schlüssel enthält:</translation>
    </message>
    <message>
        <source>  if the root split: a new root holds its middle key</source>
        <translation>  wenn die Wurzel geteilt wurde: eine neue Wurzel enthält ihren mittleren Schlüssel</translation>
    </message>
    <message>
        <source>    split it: the middle key moves up</source>
        <translation>    teile sie: der mittlere Schlüssel steigt auf</translation>
    </message>
    <message>
        <source>    if a sibling has room: move a key through the parent</source>
        <translation>    wenn eine Nachbarseite Platz hat: einen Schlüssel über die Elternseite verschieben</translation>
    </message>
    <message>
        <source>    else split it: the middle key moves up</source>
        <translation>    sonst teile sie: der mittlere Schlüssel steigt auf</translation>
    </message>
    <message>
        <source>extract(key):</source>
        <translation>entnimm(schlüssel):</translation>
    </message>
    <message>
        <source>  if key is missing: refuse</source>
        <translation>  wenn schlüssel fehlt: ablehnen</translation>
    </message>
    <message>
        <source>  if key is in an internal page:</source>
        <translation>  wenn schlüssel in einer inneren Seite ist:</translation>
    </message>
    <message>
        <source>    its predecessor from a leaf takes its place</source>
        <translation>    sein Vorgänger aus einem Blatt nimmt seinen Platz ein</translation>
    </message>
    <message>
        <source>  take the key out of its leaf</source>
        <translation>  den Schlüssel aus seinem Blatt nehmen</translation>
    </message>
    <message>
        <source>  while a page holds n-1 keys:</source>
        <translation>  solange eine Seite n-1 Schlüssel enthält:</translation>
    </message>
    <message>
        <source>    if a sibling can spare a key: borrow it through the parent</source>
        <translation>    wenn eine Nachbarseite einen Schlüssel entbehren kann: über die Elternseite ausleihen</translation>
    </message>
    <message>
        <source>    else merge with a sibling, the separator coming down</source>
        <translation>    sonst mit einer Nachbarseite verschmelzen, der Trennschlüssel steigt ab</translation>
    </message>
    <message>
        <source>  if the root is empty: its child, if any, becomes the root</source>
        <translation>  wenn die Wurzel leer ist: ihr Kind, falls vorhanden, wird Wurzel</translation>
    </message>
    <message>
        <source>  look key up from the root</source>
        <translation>  schlüssel von der Wurzel aus suchen</translation>
    </message>
    <message>
        <source>  if the root is full (2t-1 keys):</source>
        <translation>  wenn die Wurzel voll ist (2t-1 Schlüssel):</translation>
    </message>
    <message>
        <source>    split it: its middle key moves up into a new root</source>
        <translation>    teile sie: ihr mittlerer Schlüssel steigt in eine neue Wurzel auf</translation>
    </message>
    <message>
        <source>  while page is not a leaf:</source>
        <translation>  solange seite kein Blatt ist:</translation>
    </message>
    <message>
        <source>    child := the child where key falls</source>
        <translation>    kind := das Kind, in das schlüssel fällt</translation>
    </message>
    <message>
        <source>    if child is full (2t-1 keys): split it, its middle key moving up</source>
        <translation>    wenn kind voll ist (2t-1 Schlüssel): teile es, sein mittlerer Schlüssel steigt auf</translation>
    </message>
    <message>
        <source>    page := the child (or the half) where key falls</source>
        <translation>    seite := das Kind (oder die Hälfte), in das schlüssel fällt</translation>
    </message>
    <message>
        <source>    if key is in page and page is a leaf: take key out; stop</source>
        <translation>    wenn schlüssel in seite ist und seite ein Blatt ist: schlüssel herausnehmen; fertig</translation>
    </message>
    <message>
        <source>    if key is in page:</source>
        <translation>    wenn schlüssel in seite ist:</translation>
    </message>
    <message>
        <source>      if the child left of key holds t keys or more:</source>
        <translation>      wenn das Kind links von schlüssel t oder mehr Schlüssel enthält:</translation>
    </message>
    <message>
        <source>        its predecessor takes key&apos;s place; key := the predecessor</source>
        <translation>        sein Vorgänger nimmt den Platz von schlüssel ein; schlüssel := der Vorgänger</translation>
    </message>
    <message>
        <source>      else if the child right of key holds t keys or more:</source>
        <translation>      sonst wenn das Kind rechts von schlüssel t oder mehr Schlüssel enthält:</translation>
    </message>
    <message>
        <source>        its successor takes key&apos;s place; key := the successor</source>
        <translation>        sein Nachfolger nimmt den Platz von schlüssel ein; schlüssel := der Nachfolger</translation>
    </message>
    <message>
        <source>      else merge the two children, key coming down between them</source>
        <translation>      sonst die beiden Kinder verschmelzen, schlüssel steigt zwischen sie ab</translation>
    </message>
    <message>
        <source>    if the child to go down to holds t-1 keys: top it up</source>
        <translation>    wenn das Kind, in das es hinabgeht, t-1 Schlüssel enthält: auffüllen</translation>
    </message>
    <message>
        <source>      if a sibling holds t keys or more: borrow a key through the parent</source>
        <translation>      wenn eine Nachbarseite t oder mehr Schlüssel enthält: einen Schlüssel über die Elternseite ausleihen</translation>
    </message>
    <message>
        <source>      else merge it with a sibling, the separator coming down</source>
        <translation>      sonst mit einer Nachbarseite verschmelzen, der Trennschlüssel steigt ab</translation>
    </message>
    <message>
        <source>    page := that child</source>
        <translation>    seite := dieses Kind</translation>
    </message>
    <message>
        <source>  if the root is empty: its only child becomes the root</source>
        <translation>  wenn die Wurzel leer ist: ihr einziges Kind wird Wurzel</translation>
    </message>
    <message>
        <source>    page := the child where key falls (a key equal to a separator: right of it)</source>
        <translation>    seite := das Kind, in das schlüssel fällt (gleich einem Trennschlüssel: rechts davon)</translation>
    </message>
    <message>
        <source>  if key is in the leaf: found, else missing</source>
        <translation>  wenn schlüssel im Blatt ist: gefunden, sonst fehlt</translation>
    </message>
    <message>
        <source>  if the tree is empty: a new root, a leaf, holds key</source>
        <translation>  wenn der Baum leer ist: eine neue Wurzel, ein Blatt, enthält schlüssel</translation>
    </message>
    <message>
        <source>  descend from the root to the leaf where key falls</source>
        <translation>  von der Wurzel zum Blatt absteigen, in das schlüssel fällt</translation>
    </message>
    <message>
        <source>  if key is in the leaf: refuse</source>
        <translation>  wenn schlüssel im Blatt ist: ablehnen</translation>
    </message>
    <message>
        <source>    a leaf splits: a copy of its new right leaf&apos;s first key goes up</source>
        <translation>    ein Blatt teilt sich: eine Kopie des ersten Schlüssels seines neuen rechten Blatts steigt auf</translation>
    </message>
    <message>
        <source>    a page above splits: its middle separator moves up</source>
        <translation>    eine Seite darüber teilt sich: ihr mittlerer Trennschlüssel steigt auf</translation>
    </message>
    <message>
        <source>  if the root split: a new root holds the key that went up</source>
        <translation>  wenn die Wurzel geteilt wurde: eine neue Wurzel enthält den aufgestiegenen Schlüssel</translation>
    </message>
    <message>
        <source>  if key is not in the leaf: refuse</source>
        <translation>  wenn schlüssel nicht im Blatt ist: ablehnen</translation>
    </message>
    <message>
        <source>  take key out of the leaf (a separator may keep a copy of it)</source>
        <translation>  schlüssel aus dem Blatt nehmen (ein Trennschlüssel darf eine Kopie behalten)</translation>
    </message>
    <message>
        <source>    a leaf: if a sibling can spare a key, take it over; its new boundary&apos;s copy</source>
        <translation>    ein Blatt: wenn eine Nachbarseite einen Schlüssel entbehren kann, übernimm ihn; die Kopie der neuen Grenze</translation>
    </message>
    <message>
        <source>            replaces the separator between them</source>
        <translation>            ersetzt den Trennschlüssel zwischen ihnen</translation>
    </message>
    <message>
        <source>      else merge with a sibling, the separator between them leaving the parent</source>
        <translation>      sonst mit einer Nachbarseite verschmelzen, der Trennschlüssel zwischen ihnen verlässt die Elternseite</translation>
    </message>
    <message>
        <source>    a page above: if a sibling can spare a key, borrow it through the parent</source>
        <translation>    eine Seite darüber: wenn eine Nachbarseite einen Schlüssel entbehren kann, über die Elternseite ausleihen</translation>
    </message>
    <message>
        <source>      else merge with a sibling, the separator coming down</source>
        <translation>      sonst mit einer Nachbarseite verschmelzen, der Trennschlüssel steigt ab</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message>
        <source>%1 keys</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message>
        <source>root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>the leftmost child</source>
        <translation>das Kind ganz links</translation>
    </message>
    <message>
        <source>the rightmost child</source>
        <translation>das Kind ganz rechts</translation>
    </message>
    <message>
        <source>the middle child</source>
        <translation>das mittlere Kind</translation>
    </message>
    <message>
        <source>child %1 of %2</source>
        <translation>Kind %1 von %2</translation>
    </message>
    <message>
        <source>holds no key</source>
        <translation>enthält keinen Schlüssel</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>enthält %1</translation>
    </message>
    <message>
        <source>holds %1 and %2</source>
        <translation>enthält %1 und %2</translation>
    </message>
    <message>
        <source>holds %1 keys from %2 to %3</source>
        <translation>enthält %1 Schlüssel von %2 bis %3</translation>
    </message>
    <message>
        <source>the finger key is %1</source>
        <translation>der Fingerschlüssel ist %1</translation>
    </message>
    <message>
        <source>, and the finger page </source>
        <translation>, und die Fingerseite </translation>
    </message>
    <message>
        <source>, the finger looking only at the keys after %1</source>
        <translation>, wobei der Finger nur die Schlüssel nach %1 betrachtet</translation>
    </message>
    <message>
        <source>Try the finger first: %1 is there, no descent from the root is needed</source>
        <translation>Zuerst den Finger versuchen: %1 ist dort, kein Abstieg von der Wurzel nötig</translation>
    </message>
    <message>
        <source>Try the finger first (%1): %2 is not there, so start at the root</source>
        <translation>Zuerst den Finger versuchen (%1): %2 ist nicht dort, also an der Wurzel beginnen</translation>
    </message>
    <message>
        <source>%1 equals the separator %2 (equal keys lie right of it)</source>
        <translation>%1 ist gleich dem Trennschlüssel %2 (gleiche Schlüssel liegen rechts davon)</translation>
    </message>
    <message>
        <source> and is less than %1</source>
        <translation> und kleiner als %1</translation>
    </message>
    <message>
        <source>%1 is greater than %2 and less than %3</source>
        <translation>%1 ist größer als %2 und kleiner als %3</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 ist größer als %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 ist kleiner als %2</translation>
    </message>
    <message>
        <source>The page is empty</source>
        <translation>Die Seite ist leer</translation>
    </message>
    <message>
        <source>, and this page is a leaf: there is nowhere further down</source>
        <translation>, und diese Seite ist ein Blatt: Weiter hinab geht es nicht</translation>
    </message>
    <message>
        <source>: go down to </source>
        <translation>: hinab in </translation>
    </message>
    <message>
        <source>%1 is key %2 of this %3: found</source>
        <translation>%1 ist Schlüssel %2 dieser Seite (%3): gefunden</translation>
    </message>
    <message>
        <source>The tree is empty: %1 is not in it</source>
        <translation>Der Baum ist leer: %1 ist nicht darin</translation>
    </message>
    <message>
        <source>%1 is not in the tree</source>
        <translation>%1 ist nicht im Baum</translation>
    </message>
    <message>
        <source>Place %1 in a new page, the root</source>
        <translation>%1 in eine neue Seite legen, die Wurzel</translation>
    </message>
    <message>
        <source>Place %1 in the leaf, as key %2 of %3</source>
        <translation>%1 ins Blatt legen, als Schlüssel %2 von %3</translation>
    </message>
    <message>
        <source>Take %1 out of the leaf, which keeps %2</source>
        <translation>%1 aus dem Blatt nehmen, das %2 behält</translation>
    </message>
    <message>
        <source>: fewer than n = %1</source>
        <translation>: weniger als n = %1</translation>
    </message>
    <message>
        <source>The %1 holds 2n+1 = %2 keys, one more than a page may hold</source>
        <translation>Die Seite (%1) enthält 2n+1 = %2 Schlüssel, einen mehr als eine Seite enthalten darf</translation>
    </message>
    <message>
        <source>Split the %1: %2 moves up %3; the keys above it form a new page</source>
        <translation>Teilung der Seite (%1): %2 steigt %3 auf; die Schlüssel darüber bilden eine neue Seite</translation>
    </message>
    <message>
        <source>into a new root</source>
        <translation>in eine neue Wurzel</translation>
    </message>
    <message>
        <source>to the parent</source>
        <translation>in die Elternseite</translation>
    </message>
    <message>
        <source>The %1 sibling has room: %2 moves up to the parent and %3 comes down into the %1 sibling, so no page splits</source>
        <translation>Die Nachbarseite %1 hat Platz: %2 steigt in die Elternseite auf und %3 steigt in die Nachbarseite %1 ab, also teilt sich keine Seite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>The page holds fewer than n = %1 keys and its %2 sibling can spare one: %3 moves up to the parent and %4 comes down into the page</source>
        <translation>Die Seite enthält weniger als n = %1 Schlüssel und ihre Nachbarseite %2 kann einen entbehren (Ausleihe): %3 steigt in die Elternseite auf und %4 steigt in die Seite ab</translation>
    </message>
    <message>
        <source>merge the page with its sibling, %1 coming down from the parent between them</source>
        <translation>Verschmelzung der Seite mit ihrer Nachbarseite, %1 steigt aus der Elternseite zwischen sie ab</translation>
    </message>
    <message>
        <source>Neither sibling can spare a key: </source>
        <translation>Keine Nachbarseite kann einen Schlüssel entbehren: </translation>
    </message>
    <message>
        <source>Its only sibling cannot spare a key: </source>
        <translation>Ihre einzige Nachbarseite kann keinen Schlüssel entbehren: </translation>
    </message>
    <message>
        <source>%1 is in an internal page: its predecessor %2, the greatest key of the subtree left of it, takes its place and leaves its leaf</source>
        <translation>%1 liegt in einer inneren Seite: Sein Vorgänger %2, der größte Schlüssel des Teilbaums links davon, nimmt seinen Platz ein und verlässt sein Blatt</translation>
    </message>
    <message>
        <source>The tree has its first level</source>
        <translation>Der Baum hat seine erste Ebene</translation>
    </message>
    <message>
        <source>The tree grows by one level: it has %1 now</source>
        <translation>Der Baum wächst um eine Ebene: Er hat jetzt %1</translation>
    </message>
    <message>
        <source>The root is gone: the tree is empty</source>
        <translation>Die Wurzel ist fort: Der Baum ist leer</translation>
    </message>
    <message>
        <source>The root holds no key: its only child becomes the root; the tree has 1 level now</source>
        <translation>Die Wurzel enthält keinen Schlüssel: Ihr einziges Kind wird Wurzel; der Baum hat jetzt 1 Ebene</translation>
    </message>
    <message>
        <source>The root holds no key: its only child becomes the root; the tree has %1 levels now</source>
        <translation>Die Wurzel enthält keinen Schlüssel: Ihr einziges Kind wird Wurzel; der Baum hat jetzt %1 Ebenen</translation>
    </message>
    <message>
        <source>Split the full root before going down: %1 moves up into a new root</source>
        <translation>Teilung der vollen Wurzel vor dem Abstieg: %1 steigt in eine neue Wurzel auf</translation>
    </message>
    <message>
        <source>Split the full child before going down: %1 moves up</source>
        <translation>Teilung des vollen Kindes vor dem Abstieg: %1 steigt auf</translation>
    </message>
    <message>
        <source>Split the leaf: copy %1, the first key of the new right leaf, up into the parent</source>
        <translation>Teilung des Blatts: %1, der erste Schlüssel des neuen rechten Blatts, wird in die Elternseite kopiert</translation>
    </message>
    <message>
        <source>The child to go down to holds t-1 = %1, the fewest it may: top it up before going down</source>
        <translation>Das Kind, in das es hinabgeht, enthält t-1 = %1, die Mindestzahl: vor dem Abstieg auffüllen</translation>
    </message>
    <message>
        <source>%1 is in an internal page: its successor %2, the least key of the subtree right of it, takes its place and leaves its leaf</source>
        <translation>%1 liegt in einer inneren Seite: Sein Nachfolger %2, der kleinste Schlüssel des Teilbaums rechts davon, nimmt seinen Platz ein und verlässt sein Blatt</translation>
    </message>
    <message>
        <source>The leaf holds fewer than n = %1 keys and its %2 sibling can spare one: %3 moves over, and a copy of %4 replaces the separator %5</source>
        <translation>Das Blatt enthält weniger als n = %1 Schlüssel und sein Nachbarblatt %2 kann einen entbehren (Ausleihe): %3 wechselt hinüber, und eine Kopie von %4 ersetzt den Trennschlüssel %5</translation>
    </message>
    <message>
        <source>Merge the two leaves into one: the separator %1 between them leaves the parent</source>
        <translation>Verschmelzung der beiden Blätter zu einem: Der Trennschlüssel %1 zwischen ihnen verlässt die Elternseite</translation>
    </message>
    <message>
        <source>Take %1 out of its leaf, to put it in the place of %2 above; the leaf keeps %3</source>
        <translation>%1 aus seinem Blatt nehmen, um es oben an die Stelle von %2 zu setzen; das Blatt behält %3</translation>
    </message>
    <message>
        <source>The child holds t-1 = %1 and its %2 sibling can spare one: %3 moves up to the parent and %4 comes down into the child</source>
        <translation>Das Kind enthält t-1 = %1 und seine Nachbarseite %2 kann einen entbehren (Ausleihe): %3 steigt in die Elternseite auf und %4 steigt in das Kind ab</translation>
    </message>
    <message>
        <source>Both children around %1 hold t-1 = %2: merge them, %1 coming down between them</source>
        <translation>Beide Kinder um %1 enthalten t-1 = %2: Verschmelzung, %1 steigt zwischen sie ab</translation>
    </message>
    <message>
        <source>neither sibling can spare a key</source>
        <translation>keine Nachbarseite kann einen Schlüssel entbehren</translation>
    </message>
    <message>
        <source>its only sibling cannot spare a key</source>
        <translation>seine einzige Nachbarseite kann keinen Schlüssel entbehren</translation>
    </message>
    <message>
        <source>The child holds t-1 = %1 and %2: merge it with its sibling, %3 coming down from the parent between them</source>
        <translation>Das Kind enthält t-1 = %1 und %2: Verschmelzung mit seiner Nachbarseite, %3 steigt aus der Elternseite zwischen sie ab</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Suchen %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Einfügen %1</translation>
    </message>
    <message>
        <source>Extract %1</source>
        <translation>Entnehmen %1</translation>
    </message>
    <message>
        <source>%1: the tree before the operation</source>
        <translation>%1: der Baum vor der Operation</translation>
    </message>
    <message>
        <source>The scale must lie between %1 and %2.</source>
        <translation>Der Maßstab muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The glide frames must be a whole number from 0 to %1.</source>
        <translation>Die Übergangsbilder müssen eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>The film has no steps to write.</source>
        <translation>Der Film hat keine Schritte zum Schreiben.</translation>
    </message>
    <message>
        <source>Export Film</source>
        <translation>Film exportieren</translation>
    </message>
    <message>
        <source>GIF Animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>PDF Handouts (*.pdf)</source>
        <translation>PDF-Handzettel (*.pdf)</translation>
    </message>
    <message>
        <source>SVG Frames, a new folder of step-001.svg and on (*)</source>
        <translation>SVG-Bilder, ein neuer Ordner mit step-001.svg und folgenden (*)</translation>
    </message>
    <message>
        <source>Export Film cancelled: no file written.</source>
        <translation>Filmexport abgebrochen: keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Exporting film…</source>
        <translation>Film wird exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 – step %2 of %3</source>
        <translation>%1 – Schritt %2 von %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a film&apos;s name must end in .gif or .pdf, or in / for a folder of SVG frames.</source>
        <translation>„%1“: Der Name eines Films muss auf .gif oder .pdf enden, oder auf / für einen Ordner mit SVG-Bildern.</translation>
    </message>
</context>
<context>
    <name>playback::FilmLegend</name>
    <message>
        <source>the step&apos;s page</source>
        <translation>die Seite des Schritts</translation>
    </message>
    <message>
        <source>Thick solid outline: the page the step works on</source>
        <translation>Dicker durchgezogener Rahmen: die Seite, an der der Schritt arbeitet</translation>
    </message>
    <message>
        <source>its second page</source>
        <translation>seine zweite Seite</translation>
    </message>
    <message>
        <source>Thick dash-dot outline: the step&apos;s second page (the new half, the sibling, the page merged away, the old root)</source>
        <translation>Dicker Strich-Punkt-Rahmen: die zweite Seite des Schritts (die neue Hälfte, die Nachbarseite, die durch Verschmelzung aufgelöste Seite, die alte Wurzel)</translation>
    </message>
    <message>
        <source>the parent</source>
        <translation>die Elternseite</translation>
    </message>
    <message>
        <source>Thick dotted outline: the parent</source>
        <translation>Dicker gepunkteter Rahmen: die Elternseite</translation>
    </message>
    <message>
        <source>the step&apos;s keys</source>
        <translation>die Schlüssel des Schritts</translation>
    </message>
    <message>
        <source>Hatched, outlined keys: the keys the step moves or compares</source>
        <translation>Schraffierte, umrandete Schlüssel: die Schlüssel, die der Schritt verschiebt oder vergleicht</translation>
    </message>
    <message>
        <source>the search&apos;s path</source>
        <translation>der Weg der Suche</translation>
    </message>
    <message>
        <source>Tinted pages with a numbered badge: the pages the search has visited, in order; they stay marked until the operation ends</source>
        <translation>Getönte Seiten mit nummerierter Marke: die Seiten, die die Suche der Reihe nach besucht hat; sie bleiben markiert, bis die Operation endet</translation>
    </message>
    <message>
        <source>a page without keys</source>
        <translation>eine Seite ohne Schlüssel</translation>
    </message>
    <message>
        <source>Grey dashed box: a page without keys</source>
        <translation>Grauer gestrichelter Kasten: eine Seite ohne Schlüssel</translation>
    </message>
</context>
<context>
    <name>playback::StepsPanel</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>First step (Home)</source>
        <translation>Erster Schritt (Pos1)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step back (PageUp)</source>
        <translation>Schritt zurück (Bild auf)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Step forward (PageDown)</source>
        <translation>Schritt vor (Bild ab)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Show the end at once (End or Esc)</source>
        <translation>Sofort das Ende zeigen (Ende oder Esc)</translation>
    </message>
    <message>
        <source>Export Film…</source>
        <translation>Film exportieren…</translation>
    </message>
    <message>
        <source>Save this film as a GIF animation, a PDF handout or SVG frames</source>
        <translation>Diesen Film als GIF-Animation, PDF-Handzettel oder SVG-Bilder speichern</translation>
    </message>
    <message>
        <source>Play operations</source>
        <translation>Operationen abspielen</translation>
    </message>
    <message>
        <source>Record each Insert, Extract, Search and double-click delete as a film</source>
        <translation>Jedes Einfügen, Entnehmen, Suchen und Löschen per Doppelklick als Film aufzeichnen</translation>
    </message>
    <message>
        <source>The operations of the last command (previous: Ctrl+Left, next: Ctrl+Right)</source>
        <translation>Die Operationen des letzten Befehls (vorige: Strg+Links, nächste: Strg+Rechts)</translation>
    </message>
    <message>
        <source>The algorithm; the current step&apos;s line is marked</source>
        <translation>Der Algorithmus; die Zeile des aktuellen Schritts ist markiert</translation>
    </message>
    <message>
        <source>Every step in words: choose one to see it; Ctrl+C copies the log</source>
        <translation>Jeder Schritt in Worten: Wählen Sie einen, um ihn zu sehen; Strg+C kopiert das Protokoll</translation>
    </message>
    <message>
        <source>&amp;Copy the Log</source>
        <translation>Protokoll &amp;kopieren</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <source>%1 more operations, not recorded</source>
        <translation>%1 weitere Operationen, nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>No operation recorded yet: insert, extract or search a key.</source>
        <translation>Noch keine Operation aufgezeichnet: Fügen Sie einen Schlüssel ein, entnehmen oder suchen Sie einen.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Undone: the tree is back as it was before this operation.</source>
        <translation>Rückgängig gemacht: Der Baum ist wieder wie vor dieser Operation.</translation>
    </message>
    <message>
        <source>Undone: the tree is back as it was before these operations.</source>
        <translation>Rückgängig gemacht: Der Baum ist wieder wie vor diesen Operationen.</translation>
    </message>
    <message>
        <source>Step number</source>
        <translation>Schrittnummer</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Playing speed (faster: ], slower: [)</source>
        <translation>Abspielgeschwindigkeit (schneller: ], langsamer: [)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Pseudocode</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <source>Log of steps</source>
        <translation>Protokoll der Schritte</translation>
    </message>
    <message>
        <source>This run recorded its first %1 operations; %2 more were left out.</source>
        <translation>Dieser Lauf hat seine ersten %1 Operationen aufgezeichnet; %2 weitere wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Step %1 took cell %2 from the free list.</source>
        <translation>Schritt %1 hat Zelle %2 aus der Freiliste genommen.</translation>
    </message>
    <message>
        <source>Step %1 took cells %2 from the free list.</source>
        <translation>Schritt %1 hat die Zellen %2 aus der Freiliste genommen.</translation>
    </message>
    <message>
        <source>Step %1 gave cell %2 back to the free list.</source>
        <translation>Schritt %1 hat Zelle %2 an die Freiliste zurückgegeben.</translation>
    </message>
    <message>
        <source>Step %1 gave cells %2 back to the free list.</source>
        <translation>Schritt %1 hat die Zellen %2 an die Freiliste zurückgegeben.</translation>
    </message>
</context>
<context>
    <name>twin</name>
    <message>
        <source>Splits</source>
        <translation>Teilungen</translation>
    </message>
    <message>
        <source>Merges</source>
        <translation>Verschmelzungen</translation>
    </message>
    <message>
        <source>Left borrows</source>
        <translation>Ausleihen links</translation>
    </message>
    <message>
        <source>Right borrows</source>
        <translation>Ausleihen rechts</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Fill (%)</source>
        <translation>Füllung (%)</translation>
    </message>
    <message>
        <source>its page heap ran out of room</source>
        <translation>sein Seitenspeicher hatte keinen Platz mehr</translation>
    </message>
    <message>
        <source>memory ran out</source>
        <translation>der Arbeitsspeicher reichte nicht</translation>
    </message>
    <message>
        <source>it holds that key already</source>
        <translation>er enthält diesen Schlüssel schon</translation>
    </message>
    <message>
        <source>its page heap has no room for it</source>
        <translation>sein Seitenspeicher hat keinen Platz dafür</translation>
    </message>
    <message>
        <source>%1 refused %2: %3.</source>
        <translation>%1 hat %2 abgelehnt: %3.</translation>
    </message>
    <message>
        <source>%1 took it.</source>
        <translation>%1 hat ihn aufgenommen.</translation>
    </message>
    <message>
        <source>%1 refused %2 of the %3 keys drawn: %4.</source>
        <translation>%1 hat %2 der %3 gezogenen Schlüssel abgelehnt: %4.</translation>
    </message>
    <message>
        <source>%1 holds only %2 of the %3 keys: %4.</source>
        <translation>%1 enthält nur %2 der %3 Schlüssel: %4.</translation>
    </message>
    <message>
        <source>%1 did not hold %2.</source>
        <translation>%1 enthielt %2 nicht.</translation>
    </message>
    <message>
        <source>%1 is locked: unlock it to insert or extract keys in both trees.</source>
        <translation>%1 ist gesperrt: entsperren Sie ihn, um in beiden Bäumen Schlüssel einzufügen oder zu entnehmen.</translation>
    </message>
    <message>
        <source>&amp;Undo in Both Trees	Ctrl+Z</source>
        <translation>In beiden Bäumen &amp;rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>&amp;Redo in Both Trees	Ctrl+Y</source>
        <translation>In beiden Bäumen &amp;wiederholen	Strg+Y</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursoren</translation>
    </message>
    <message>
        <source>Minimum degree</source>
        <translation>Mindestgrad</translation>
    </message>
    <message>
        <source>B+ tree</source>
        <translation>B+-Baum</translation>
    </message>
</context>
<context>
    <name>twin::CounterStrip</name>
    <message>
        <source>The two trees&apos; figures side by side; where they differ the row is bold and its sign tells which is larger</source>
        <translation>Die Zahlen beider Bäume nebeneinander; wo sie sich unterscheiden, ist die Zeile fett und ihr Zeichen sagt, welche größer ist</translation>
    </message>
    <message>
        <source>%1: %2 in %3, %4 in %5</source>
        <translation>%1: %2 in %3, %4 in %5</translation>
    </message>
</context>
<context>
    <name>twin::TwinFilms</name>
    <message>
        <source>No film of this command yet.</source>
        <translation>Noch kein Film dieses Befehls.</translation>
    </message>
    <message>
        <source>%1: the tree before the operation</source>
        <translation>%1: der Baum vor der Operation</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>view</name>
    <message>
        <source>The scale must lie between %1 and %2.</source>
        <translation>Der Maßstab muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels, more than %3 on a side: choose a smaller scale.</source>
        <translation>Das Bild wäre %1 x %2 Pixel groß, mehr als %3 je Seite: Wählen Sie einen kleineren Maßstab.</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>nicht geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the picture&apos;s name must end in .png, .svg or .pdf.</source>
        <translation>„%1“: Der Name eines Bildes muss auf .png, .svg oder .pdf enden.</translation>
    </message>
</context>
</TS>
