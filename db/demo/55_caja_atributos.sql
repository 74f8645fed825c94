-- Demonstration of the cash desk's attributes: the first administrator
-- (US000) is a cashier (CJA01) and a cash supervisor (CJA02), so that he
-- opens a desk and signs his own blind counts.
INSERT INTO seg_atributos_usuario_det (Id_Atributo, Id_Usuario)
SELECT a.Id_Atributo, 'US000'
  FROM (SELECT 'CJA01' AS Id_Atributo UNION ALL SELECT 'CJA02') a
 WHERE NOT EXISTS (SELECT 1 FROM seg_atributos_usuario_det d
                    WHERE d.Id_Atributo = a.Id_Atributo AND d.Id_Usuario = 'US000');
