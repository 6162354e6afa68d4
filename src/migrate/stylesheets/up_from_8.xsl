<!-- Version 9 added copy recipients to notifications. The format migrates them for a filter's if-actions only. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:zqs="urn:tamrix:schemas:zqs"
    xmlns="urn:tamrix:schemas:zqs"
    exclude-result-prefixes="zqs">
  <xsl:import href="identity.xsl"/>

  <xsl:template match="zqs:filter/zqs:ifActions/zqs:action/zqs:notify">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates select="*"/>
      <xsl:if test="not(zqs:bcc)"><bcc/></xsl:if>
      <xsl:if test="not(zqs:cc)"><cc/></xsl:if>
    </xsl:copy>
  </xsl:template>
</xsl:stylesheet>
