<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Tessivar</name>
    <message>
        <source>Try &apos;tessivar-measure --help&apos;.</source>
        <translation>请运行“tessivar-measure --help”查看用法。</translation>
    </message>
    <message>
        <source>Usage: tessivar [--lang zh|en] [FILE]</source>
        <translation>用法：tessivar [--lang zh|en] [文件]</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>最多一个文件，而不是 %1 个</translation>
    </message>
    <message>
        <source>--annotate: cannot create the folder &quot;%1&quot;</source>
        <translation>--annotate：不能创建文件夹“%1”</translation>
    </message>
    <message>
        <source>--report: cannot create the folder &quot;%1&quot;</source>
        <translation>--report：不能创建文件夹“%1”</translation>
    </message>
    <message>
        <source>--%1 wants R,G,B with three decimal bytes, not &quot;%2&quot;</source>
        <translation>--%1 需要 R,G,B 三个十进制字节，而不是“%2”</translation>
    </message>
    <message>
        <source>--annotate: two inputs would both write &quot;%1&quot;</source>
        <translation>--annotate：两个输入都会写“%1”</translation>
    </message>
    <message>
        <source>--format is csv or text, not &quot;%1&quot;</source>
        <translation>--format 只能是 csv 或 text，而不是“%1”</translation>
    </message>
    <message>
        <source>--jobs wants a whole number of at least 1</source>
        <translation>--jobs 需要不小于 1 的整数</translation>
    </message>
    <message>
        <source>--lang is zh or en, not &quot;%1&quot;</source>
        <translation>--lang 只能是 zh 或 en，而不是“%1”</translation>
    </message>
    <message>
        <source>no INPUT given</source>
        <translation>没有给出输入（INPUT）</translation>
    </message>
    <message>
        <source>错误！垩白设置错误，请重新设置！ (background %1 with chalk %2)</source>
        <translation>错误！垩白设置错误，请重新设置！（背景 %1，垩白 %2）</translation>
    </message>
    <message>
        <source>Measures the chalk degree of rice pictures (any INPUT not ending in .tvr) and of saved analysis files (.tvr), exactly as the window would.</source>
        <translation>测定米粒图片（不以 .tvr 结尾的输入）和已保存的垩白分析文件（.tvr）的垩白度，结果与窗口完全相同。</translation>
    </message>
    <message>
        <source>Accepted background pick of this colour.</source>
        <translation>以此颜色作为已接受的背景设置。</translation>
    </message>
    <message>
        <source>Accepted chalk pick of this colour.</source>
        <translation>以此颜色作为已接受的垩白设置。</translation>
    </message>
    <message>
        <source>Output format: csv (default) or text.</source>
        <translation>输出格式：csv（默认）或 text。</translation>
    </message>
    <message>
        <source>Write the analysis file (.tvr) of each measured picture.</source>
        <translation>为每张测定的图片写出垩白分析文件（.tvr）。</translation>
    </message>
    <message>
        <source>Write DIR/NAME.png of each input&apos;s canvas at the count.</source>
        <translation>把每个输入统计时的画面写成 DIR/NAME.png。</translation>
    </message>
    <message>
        <source>Measure up to N inputs at once (default: cores).</source>
        <translation>同时测定至多 N 个输入（默认：处理器核数）。</translation>
    </message>
    <message>
        <source>Interface language: zh or en (default: the system&apos;s).</source>
        <translation>界面语言：zh 或 en（默认：跟随系统）。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Pictures or analysis files.</source>
        <translation>图片或垩白分析文件。</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>不能读取图片“%1”：%2。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>无法解码（%1）</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>it is too large (%1 x %2 pixels; at most %3 pixels are accepted)</source>
        <translation>图片太大（%1 x %2 像素；至多接受 %3 像素）</translation>
    </message>
    <message>
        <source>the file ends before its pixel rows (the header declares %1 bytes, the file has %2)</source>
        <translation>文件在像素行之前结束（文件头声明 %1 字节，文件只有 %2 字节）</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Cannot write the analysis file &quot;%1&quot;.</source>
        <translation>不能写垩白分析文件“%1”。</translation>
    </message>
    <message>
        <source>The analysis file &quot;%1&quot; stores a picture path that is not GB18030.</source>
        <translation>垩白分析文件“%1”保存的图片路径不是 GB18030 编码。</translation>
    </message>
    <message>
        <source>Not enough memory to measure &quot;%1&quot;.</source>
        <translation>内存不足，不能测定“%1”。</translation>
    </message>
    <message>
        <source>Cannot write the annotated picture &quot;%1&quot;: not enough memory.</source>
        <translation>不能写标注图片“%1”：内存不足。</translation>
    </message>
    <message>
        <source>Cannot write the annotated picture &quot;%1&quot;: it could not be encoded.</source>
        <translation>不能写标注图片“%1”：无法编码。</translation>
    </message>
    <message>
        <source>Cannot write the annotated picture &quot;%1&quot;.</source>
        <translation>不能写标注图片“%1”。</translation>
    </message>
    <message>
        <source>The annotated picture &quot;%1&quot; was not written: the path goes through a symbolic link owned by another user.</source>
        <translation>没有写标注图片“%1”：路径经过其他用户的符号链接。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>The analysis file &quot;%1&quot; was not written: the path goes through a symbolic link owned by another user.</source>
        <translation>没有写垩白分析文件“%1”：路径经过其他用户的符号链接。</translation>
    </message>
    <message>
        <source>The analysis file &quot;%1&quot; was not written: the picture&apos;s path is not UTF-8, and an analysis file stores paths as GB18030 text.</source>
        <translation>没有写垩白分析文件“%1”：图片路径不是 UTF-8，而垩白分析文件以 GB18030 文本保存路径。</translation>
    </message>
    <message>
        <source>The analysis file &quot;%1&quot; was not written: the picture&apos;s path is too long for it (%2 bytes, at most %3).</source>
        <translation>没有写垩白分析文件“%1”：图片路径太长（%2 字节，至多 %3 字节）。</translation>
    </message>
    <message>
        <source>%1 of %2 threads could be started (%3); going on with the main thread alone.</source>
        <translation>只能启动 %2 个线程中的 %1 个（%3）；继续使用主线程。</translation>
    </message>
    <message>
        <source>%1 of %2 threads could be started (%3); going on with those.</source>
        <translation>只能启动 %2 个线程中的 %1 个（%3）；继续使用这些线程。</translation>
    </message>
    <message>
        <source>cannot start a thread: %1</source>
        <translation>不能启动线程：%1</translation>
    </message>
    <message>
        <source>its %1 bytes of run-length data cannot hold the %2 x %3 pixels its header declares</source>
        <translation>其 %1 字节的游程编码数据容不下文件头声明的 %2 x %3 像素</translation>
    </message>
    <message>
        <source>the file ends before its pixel rows (the decoder needed more than its %1 bytes)</source>
        <translation>文件在像素行之前结束（解码需要多于其 %1 字节）</translation>
    </message>
    <message>
        <source>reading it failed at byte %1 (%2)</source>
        <translation>读到第 %1 字节时失败（%2）</translation>
    </message>
    <message>
        <source>it ended at byte %1 while it was read, though it had %2 bytes</source>
        <translation>读取时在第 %1 字节结束，而它原有 %2 字节</translation>
    </message>
    <message>
        <source>Write one CSV row per object of every input to FILE.</source>
        <translation>把每个输入的每个对象写成 FILE 中的一行 CSV。</translation>
    </message>
    <message>
        <source>Read more INPUTs from FILE (- for standard input), one a line, or separated by NUL bytes when the list holds any (find -print0); names may then hold newlines.</source>
        <translation>从 FILE 读取更多输入（- 表示标准输入），每行一个；列表中有 NUL 字节时以 NUL 分隔（find -print0），名称中可以有换行符。</translation>
    </message>
    <message>
        <source>Objects under F x the reference area are specks (0.2).</source>
        <translation>小于参考面积 F 倍的对象为碎屑（0.2）。</translation>
    </message>
    <message>
        <source>Objects over F x the reference area are clusters (1.8).</source>
        <translation>大于参考面积 F 倍的对象为粘连（1.8）。</translation>
    </message>
    <message>
        <source>Objects under N pixels are specks (0).</source>
        <translation>小于 N 像素的对象为碎屑（0）。</translation>
    </message>
    <message>
        <source>A grain is chalky from P % chalk of its area (1).</source>
        <translation>垩白占米粒面积达到 P % 即为垩白粒（1）。</translation>
    </message>
    <message>
        <source>Leave touching grains as one object (a grain or a cluster).</source>
        <translation>粘连的米粒不再分开，仍作一个对象（米粒或粘连）。</translation>
    </message>
    <message>
        <source>Resolution for lengths in mm, over the picture&apos;s own.</source>
        <translation>以毫米计长度所用的分辨率，优先于图片自带的分辨率。</translation>
    </message>
    <message>
        <source>--%1 wants a number %2 %3 and at most %4, not &quot;%5&quot;</source>
        <translation>--%1 需要%2 %3 且至多 %4 的数，而不是“%5”</translation>
    </message>
    <message>
        <source>of at least</source>
        <translation>不小于</translation>
    </message>
    <message>
        <source>above</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>--speck-factor must be below --cluster-factor</source>
        <translation>--speck-factor 必须小于 --cluster-factor</translation>
    </message>
    <message>
        <source>--min-grain-area wants a whole number of pixels</source>
        <translation>--min-grain-area 需要整数个像素</translation>
    </message>
    <message>
        <source>--inputs-from: cannot read %1: %2</source>
        <translation>--inputs-from：不能读取%1：%2</translation>
    </message>
    <message>
        <source>--inputs-from: a name in %1 is longer than %2 bytes</source>
        <translation>--inputs-from：%1中有超过 %2 字节的名称</translation>
    </message>
    <message>
        <source>--inputs-from: %1 holds an empty name (two NUL bytes in a row)</source>
        <translation>--inputs-from：%1中有空名称（两个相连的 NUL 字节）</translation>
    </message>
    <message>
        <source>--inputs-from: %1 names more inputs than there is memory for</source>
        <translation>--inputs-from：%1列出的输入太多，内存不足</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>它是设备</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>--grains: cannot write &quot;%1&quot;</source>
        <translation>--grains：不能写“%1”</translation>
    </message>
    <message>
        <source>--report-summary: cannot write &quot;%1&quot;</source>
        <translation>--report-summary：不能写“%1”</translation>
    </message>
    <message>
        <source>--grains: no temporary file for &quot;%1&quot;</source>
        <translation>--grains：无法为“%1”创建临时文件</translation>
    </message>
    <message>
        <source>Cannot write the grain file &quot;%1&quot;.</source>
        <translation>不能写颗粒文件“%1”。</translation>
    </message>
    <message>
        <source>Not enough memory for the grain analysis.</source>
        <translation>内存不足，不能逐粒分析。</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>不能写输出：%1</translation>
    </message>
    <message>
        <source>Write DIR/NAME.png of each input&apos;s canvas at the count, and DIR/NAME.grains.png of its grains.</source>
        <translation>把每个输入统计时的画面写成 DIR/NAME.png，其颗粒标注写成 DIR/NAME.grains.png。</translation>
    </message>
    <message>
        <source>Write DIR/NAME.pdf, the measurement report of each input.</source>
        <translation>把每个输入的测定报告写成 DIR/NAME.pdf。</translation>
    </message>
    <message>
        <source>Write one table of every input&apos;s figures as a PDF.</source>
        <translation>把所有输入的数据写成一张汇总表（PDF）。</translation>
    </message>
    <message>
        <source>Report paper: a4 (default) or letter.</source>
        <translation>报告纸张：a4（默认）或 letter。</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; would write &quot;%3&quot;, which is the input &quot;%4&quot;</source>
        <translation>--%1：“%2”会写“%3”，而它是输入“%4”</translation>
    </message>
    <message>
        <source>--%1 would write &quot;%2&quot;, which is the input &quot;%3&quot;</source>
        <translation>--%1 会写“%2”，而它是输入“%3”</translation>
    </message>
    <message>
        <source>--%1 would write &quot;%2&quot;, which is the list of --inputs-from</source>
        <translation>--%1 会写“%2”，而它是 --inputs-from 的列表</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; and &quot;%3&quot; would both write &quot;%4&quot;</source>
        <translation>--%1：“%2”和“%3”都会写“%4”</translation>
    </message>
    <message>
        <source>--%1 and --%2 would both write &quot;%3&quot;</source>
        <translation>--%1 和 --%2 都会写“%3”</translation>
    </message>
    <message>
        <source>--paper is a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper 只能是 a4 或 letter，而不是“%1”</translation>
    </message>
    <message>
        <source>Cannot draw the report &quot;%1&quot;.</source>
        <translation>不能绘制报告“%1”。</translation>
    </message>
    <message>
        <source>Cannot write the report &quot;%1&quot;.</source>
        <translation>不能写报告“%1”。</translation>
    </message>
    <message>
        <source>Cannot draw the summary report &quot;%1&quot;.</source>
        <translation>不能绘制汇总报告“%1”。</translation>
    </message>
    <message>
        <source>Cannot write the summary report &quot;%1&quot;.</source>
        <translation>不能写汇总报告“%1”。</translation>
    </message>
</context>
</TS>
