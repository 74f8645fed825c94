DELIMITER //
-- General registry: geographic codes, persons, properties, service
-- connections and suppliers. Grids show the first columns of these results by
-- position, so their order is part of each procedure's contract.

-- A person's display name: surnames and names of a natural person, the
-- business name of a legal one.
DROP FUNCTION IF EXISTS gen_nombre_persona//
CREATE FUNCTION gen_nombre_persona(pTipo VARCHAR(1), pApePat VARCHAR(60), pApeMat VARCHAR(60),
                                   pNombres VARCHAR(60), pRazSocial VARCHAR(240)) RETURNS VARCHAR(240)
  DETERMINISTIC
BEGIN
  IF pTipo = 'J' THEN
    RETURN TRIM(IFNULL(pRazSocial, ''));
  END IF;
  RETURN TRIM(CONCAT_WS(' ', NULLIF(TRIM(pApePat), ''), NULLIF(TRIM(pApeMat), ''), NULLIF(TRIM(pNombres), '')));
END
//

-- The text shown for a geographic code: department, province and district
-- joined by " - "; no row when the code is not registered.
DROP PROCEDURE IF EXISTS gen_obtener_ubigeo//
CREATE PROCEDURE gen_obtener_ubigeo(pIdUbigeo VARCHAR(240))
BEGIN
  SELECT CONCAT_WS(' - ',
                   IF(u.Tipo <> 'DP', dp.Descripcion, NULL),
                   IF(u.Tipo = 'DT', pv.Descripcion, NULL),
                   u.Descripcion) AS Desc_Ubigeo,
         u.Id_Ubigeo, u.Tipo
    FROM gen_ubigeo u
    LEFT JOIN gen_ubigeo dp ON dp.Id_Ubigeo = CONCAT(LEFT(u.Id_Ubigeo, 2), '0000')
    LEFT JOIN gen_ubigeo pv ON pv.Id_Ubigeo = CONCAT(LEFT(u.Id_Ubigeo, 4), '00')
   WHERE u.Id_Ubigeo = TRIM(pIdUbigeo);
END
//

DROP PROCEDURE IF EXISTS gen_obtener_persona_x_iddoc_numdoc//
CREATE PROCEDURE gen_obtener_persona_x_iddoc_numdoc(pIdDocIdent VARCHAR(240), pNumDocumento VARCHAR(240))
BEGIN
  SELECT Id_Persona, Tipo_Personeria, Nombres, ApePat, ApeMat, RazSocial
    FROM gen_personas
   WHERE Id_DocIdentidad = TRIM(pIdDocIdent) AND NumDocumento = TRIM(pNumDocumento);
END
//

-- Display name, document short name, number, active flag, Id_Persona.
DROP PROCEDURE IF EXISTS gen_lista_personas//
CREATE PROCEDURE gen_lista_personas()
BEGIN
  SELECT gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial) AS Nombres,
         IFNULL(d.Desc_Corta, '') AS Doc_Identidad, p.NumDocumento, p.Estado, p.Id_Persona
    FROM gen_personas p
    LEFT JOIN gen_docident d ON d.Id_DocIdent = p.Id_DocIdentidad
   ORDER BY Nombres;
END
//

-- The covered districts with their provinces and departments, each node after
-- its parent: departments, then provinces, then districts.
DROP PROCEDURE IF EXISTS gen_ubigeo_coberturado//
CREATE PROCEDURE gen_ubigeo_coberturado()
BEGIN
  SELECT Id_Linea, Id_Padre, Descripcion, Tipo, Codigo
    FROM (SELECT u.Id_Ubigeo AS Id_Linea, '' AS Id_Padre, u.Descripcion, u.Tipo, u.Id_Ubigeo AS Codigo, 1 AS Nivel
            FROM gen_ubigeo u
           WHERE u.Tipo = 'DP'
             AND EXISTS (SELECT 1 FROM gen_ubigeo d
                          WHERE d.Tipo = 'DT' AND d.Cobertura = 1 AND LEFT(d.Id_Ubigeo, 2) = LEFT(u.Id_Ubigeo, 2))
          UNION ALL
          SELECT u.Id_Ubigeo, CONCAT(LEFT(u.Id_Ubigeo, 2), '0000'), u.Descripcion, u.Tipo, u.Id_Ubigeo, 2
            FROM gen_ubigeo u
           WHERE u.Tipo = 'PV'
             AND EXISTS (SELECT 1 FROM gen_ubigeo d
                          WHERE d.Tipo = 'DT' AND d.Cobertura = 1 AND LEFT(d.Id_Ubigeo, 4) = LEFT(u.Id_Ubigeo, 4))
          UNION ALL
          SELECT u.Id_Ubigeo, CONCAT(LEFT(u.Id_Ubigeo, 4), '00'), u.Descripcion, u.Tipo, u.Id_Ubigeo, 3
            FROM gen_ubigeo u
           WHERE u.Tipo = 'DT' AND u.Cobertura = 1) n
   ORDER BY Nivel, Descripcion, Id_Linea;
END
//

-- A person's contact means: Tipo (the means), Descripcion, Valor, Id_Registro.
DROP PROCEDURE IF EXISTS gen_contactos_x_clientes//
CREATE PROCEDURE gen_contactos_x_clientes(pIdPersona VARCHAR(240))
BEGIN
  SELECT IFNULL(m.Desc_Larga, '') AS Tipo, c.Descripcion, c.Valor, c.Id_Registro
    FROM atc_contactos c
    LEFT JOIN atc_medconatc_set m ON m.Id_Medio = c.Id_MContac
   WHERE c.Id_Tabla = 'GEN12' AND c.Id_Vinculo = TRIM(pIdPersona)
   ORDER BY Tipo, c.Descripcion;
END
//

DELIMITER ;
